// The contacts fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the circuits
// through the probe and checks what they do).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "editing/pointer.h"

namespace zvt_families_contacts_fixtures_test {
namespace {

namespace {

// Every fixture loads and runs at both zooms without a fault; a click on each named device
// of the bench sheet changes nothing of that.
class ContactsFixtureRun : public FixtureRunAtZoom {};

TEST_P(ContactsFixtureRun, FixturesRunWithoutFault) {
    ExpectFixturesRunWithoutFault(ContactsFixtureFiles(), GetParam(), [](FamilyHarness& h) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] >= 7000 && h.view.m_nType[i] <= 8022)
                OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] - 5, h.view.m_nY[i] + 5);
    }, 2);
}

INSTANTIATE_FIXTURE_ZOOMS(ContactsFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_contacts_fixtures_test
