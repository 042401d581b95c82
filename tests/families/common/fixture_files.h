// Family fixtures in tests/data: schematics built in code, written by the program's own
// writer on request (make fixtures, tests/tools/fixtures), and loaded back into a harness for
// a run.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editing/pointer.h"
#include "family_harness.h"

// A fixture: its file name, relative to tests/data, and the builder of its sheet.
struct FixtureFile {
    const char* file;
    std::function<void(FamilyHarness&)> build;
};

// The seed of the slot order of the fixtures drawn with their wires in pieces (*_in_pieces.cad).
inline constexpr unsigned kInPiecesSeed = 47;

// The text of a file of tests/data ("" when it cannot be read).
inline std::string FixtureText(const std::string& file) {
    std::ifstream in(std::string(ZV_TEST_DATA) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads a fixture of tests/data into the harness at the given zoom and starts the simulation.
inline void LoadFixtureFile(FamilyHarness& h, const char* file, double zoom) {
    const std::string text = FixtureText(file);
    ASSERT_FALSE(text.empty()) << file;
    ASSERT_TRUE(h.view.ParseSchematicText(text)) << file;
    h.doc.m_dZoom = zoom;
    h.Simulate();
}

// A press or release of the device named `name` (which must be on the sheet), at the middle of
// its box.
inline void OperateNamed(FamilyHarness& h, const std::string& name, DeviceEvent event) {
    const CZentorvikView& v = h.view;
    const int i = v.FindByName(name);
    ASSERT_GE(i, 0) << "no " << name << " on the sheet";
    OperateDevicesAt(h.view, event, v.m_nX[i] + (v.m_nBoxX1[i] + v.m_nBoxX2[i]) / 2.0,
                     v.m_nY[i] + (v.m_nBoxY1[i] + v.m_nBoxY2[i]) / 2.0);
}

// Loads every fixture at `zoom`, runs a tick, lets `operate` act on the sheet, runs `ticks`
// more, and expects no message and a simulation still running.
inline void ExpectFixturesRunWithoutFault(const std::vector<FixtureFile>& fixtures, double zoom,
                                          const std::function<void(FamilyHarness&)>& operate, int ticks) {
    for (const FixtureFile& f : fixtures) {
        SCOPED_TRACE(f.file);
        FamilyHarness h;
        LoadFixtureFile(h, f.file, zoom);
        h.Tick();
        operate(h);
        for (int t = 0; t < ticks; ++t) h.Tick();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_bSimulating, 1);
    }
}

// A run of a family's fixtures at the zoom the test is given (see INSTANTIATE_FIXTURE_ZOOMS),
// with the steps the family runs share.
class FixtureRunAtZoom : public ::testing::TestWithParam<double> {
protected:
    // Loads a fixture at the zoom of the run and starts the simulation.
    void Load(const char* file) { LoadFixtureFile(h, file, GetParam()); }
    // A press on the device named `name`, inside its symbol.
    void Click(const char* name) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    }
    void Run(int ticks) {
        for (int t = 0; t < ticks; ++t) h.Tick();
    }
    // The first slot of `type` named `name`, or -1.
    int Slot(int type, const char* name) const {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == type && h.view.m_strName[i] == name) return i;
        return -1;
    }
    FamilyHarness h;
};

// Runs the tests of `suite` at zoom 3 and at the fractional zoom 2.7.
#define INSTANTIATE_FIXTURE_ZOOMS(suite)                                                       \
    INSTANTIATE_TEST_SUITE_P(Zoom, suite, ::testing::Values(3.0, 2.7), [](const auto& info) { \
        return info.param == 3.0 ? std::string("zoom3") : std::string("zoom2_7");             \
    })
