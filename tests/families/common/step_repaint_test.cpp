// Step mode: while the view waits for the next Step, a repaint (an uncovered window, a zoom
// there and back, a timer tick) shows the sheet as the last Step left it, wires included, and
// moves no letter; the next Step goes on from there as a tick does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editing/pointer.h"
#include "fixture_files.h"
#include "platform/recording_dc.h"

namespace {

std::string AllLetters(const CZentorvikView& v) {
    std::string out;
    for (int i = 0; i < v.m_nCount; ++i) out += v.m_szPotential[i][0];
    return out;
}

// What a paint leaves on screen: per primitive drawn (its geometry, or its text and place),
// the state it was drawn in last.
using Picture = std::map<std::string, std::string>;

// A full repaint, as an uncovered window asks for.
Picture Repaint(FamilyHarness& h) {
    g_bIncrementalPaint = 0;
    RecordingDC rec;
    h.Paint(rec);
    Picture picture;
    for (const std::string& line : rec.FullLines()) {
        const size_t bar = line.find(" | ");
        picture[line.substr(0, bar)] = bar == std::string::npos ? "" : line.substr(bar + 3);
    }
    return picture;
}

// The first primitive where two pictures differ, or "" when they agree.
std::string FirstDifference(const Picture& got, const Picture& want) {
    for (const auto& [what, state] : want) {
        const auto it = got.find(what);
        if (it == got.end()) return "missing: " + what;
        if (it->second != state) return what + ": " + it->second + ", was " + state;
    }
    for (const auto& [what, state] : got)
        if (want.count(what) == 0) return "new: " + what;
    return "";
}

void Click(FamilyHarness& h, const char* name) {
    const int i = h.view.FindByName(name);
    ASSERT_GE(i, 0) << name;
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    OperateDevicesAt(h.view, DeviceEvent::Release, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
}

TEST(StepRepaint, WaitingForAStepShowsTheWiresAsTheStepLeftThem) {
    for (const char* file : {"motors_direct_on_line.cad", "motors_star_delta.cad"}) {
        SCOPED_TRACE(file);
        FamilyHarness h;
        LoadFixtureFile(h, file, 3.0);
        h.Simulate();
        h.Tick();
        h.view.OnModeStep();
        const Picture stepped = Repaint(h);
        const std::string letters = AllLetters(h.view);
        ASSERT_EQ(h.view.m_bSimulating, 1);
        int wires = 0;
        for (int i = 0; i < h.view.m_nCount; ++i) wires += h.view.m_nType[i] == 4000;
        ASSERT_GT(wires, 0);

        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(FirstDifference(Repaint(h), stepped), "");  // uncovered
            h.view.OnTimer(1);               // a timer tick while waiting
            EXPECT_EQ(FirstDifference(Repaint(h), stepped), "");
            EXPECT_EQ(AllLetters(h.view), letters);
            h.doc.m_dZoom = 5.0;  // zoom in and back
            Repaint(h);
            h.doc.m_dZoom = 3.0;
            EXPECT_EQ(FirstDifference(Repaint(h), stepped), "");
            EXPECT_EQ(AllLetters(h.view), letters);
        }

        // Steps take the letters from nothing, as ticks do: started and stopped by Steps alone,
        // the circuit holds the letters the same clicks give in a run, tick for tick.
        FamilyHarness run;
        LoadFixtureFile(run, file, 3.0);
        run.Simulate();
        run.Tick();
        run.Tick();
        for (const char* button : {"-S1", "-S0"}) {
            if (h.view.FindByName(button) < 0) continue;
            for (FamilyHarness* f : {&h, &run}) Click(*f, button);
            for (int k = 0; k < 8; ++k) {
                // The Step's paint after a timer tick, or before the next tick comes.
                h.view.OnModeStep();
                if (k % 2 == 0) h.view.OnTimer(1);
                Repaint(h);
                run.Tick();
                EXPECT_EQ(AllLetters(h.view), AllLetters(run.view)) << button << ", step " << k;
            }
        }
    }
}

}  // namespace
