// A simulation painted on a context that draws nothing (where the sweeps, the wire passes and
// the terminals leave out their drawing, and passes that would change nothing are left out)
// moves every letter, state and terminal as one painted on a context that draws.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../tools/zvsim/sample_sheets.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_engine_draws_nothing_test {
namespace {

namespace {

std::string DataFile(const std::string& name) {
    std::ifstream in(std::string(ZV_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the simulation leaves in the slot table.
std::string Dump(CZentorvikView& v) {
    std::ostringstream out;
    out << "sim=" << v.m_bSimulating << " pen=" << v.m_nPenWidth << " colour=" << v.m_crPen << " cur=" << v.m_nCur
        << " lamp=" << g_nLampPass << '\n';
    for (int i = 0; i < v.m_nCount; ++i) {
        out << i << ':' << v.m_szPotential[i][0] << ' ' << v.m_nState[i] << ' ' << v.m_nPrevState[i] << ' '
            << v.m_nValue[i] << ' ';
        for (int k = 1; k <= 9; ++k) out << v.Term(k)[i][0];
        out << ' ' << v.m_nNet1[i] << ' ' << v.m_nNet2[i] << '\n';
    }
    return out.str();
}

using Change = std::function<void(CZentorvikView&, CZentorvikDoc&)>;

// Runs `ticks` ticks of the sheet on dc, applying `change` before tick `changeAt`, and
// answers the dumps after every tick.
std::string Run(const std::function<void(CZentorvikView&)>& build, CDC& dc, int ticks, int changeAt,
                const Change& change) {
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);
    g_bSplashShown = 1;
    g_bAllFilesMode = 0;
    CZentorvikDoc doc;
    doc.m_dZoom = 2;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    build(view);
    window.SetPainter(&view, &dc);
    view.OnModeSimulate();
    window.PaintNow(view, dc);
    std::string dumps = Dump(view);
    for (int t = 1; t <= ticks; ++t) {
        if (t == changeAt && change) change(view, doc);
        view.OnTimer(1);
        window.PaintNow(view, dc);
        dumps += Dump(view);
        if (auto* rec = dynamic_cast<RecordingDC*>(&dc)) rec->Clear();
    }
    window.SetPainter(nullptr, nullptr);
    msgbox::SetBackend(nullptr);
    return dumps;
}

void ExpectSameRun(const std::function<void(CZentorvikView&)>& build, int ticks, int changeAt = 0,
                   const Change& change = {}) {
    NullDC nothing;
    RecordingDC drawing;
    const std::string discarded = Run(build, nothing, ticks, changeAt, change);
    const std::string drawn = Run(build, drawing, ticks, changeAt, change);
    EXPECT_EQ(discarded, drawn);
}

std::function<void(CZentorvikView&)> FromFile(const std::string& name) {
    return [name](CZentorvikView& v) { ASSERT_TRUE(v.ParseSchematicText(DataFile(name))) << name; };
}

std::function<void(CZentorvikView&)> Grid(int slots) {
    return [slots](CZentorvikView& v) { sample::Place(v, sample::WireGrid(slots, 3000)); };
}

int FindType(const CZentorvikView& v, int type, int nth = 0) {
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.m_nType[i] == type && nth-- == 0) return i;
    return -1;
}

TEST(DrawsNothing, SheetsSimulateAsOnAContextThatDraws) {
    for (const char* file : {"power_bench_999.cad", "power_converters.cad", "power_fuse.cad", "power_three_phase.cad",
                             "power_short_circuit.cad", "power_earth_leakage.cad", "nets.cad", "motor.cad",
                             "rich.cad"}) {
        SCOPED_TRACE(file);
        ExpectSameRun(FromFile(file), 4);
    }
    for (int slots : {60, 150, 999}) {
        SCOPED_TRACE(slots);
        ExpectSameRun(Grid(slots), 4);
    }
    ExpectSameRun([](CZentorvikView& v) { sample::Place(v, sample::NetFixture()); }, 3);
}

// Changes between ticks that move terminal points or joins: what the context that draws
// nothing remembered is worked out again.
TEST(DrawsNothing, ChangesBetweenTicksAreFollowed) {
    struct Case {
        const char* what;
        Change change;
    };
    const Case cases[] = {
        {"zoom", [](CZentorvikView&, CZentorvikDoc& d) { d.m_dZoom = 3.3; }},
        {"fuse moved onto other wires",
         [](CZentorvikView& v, CZentorvikDoc&) {
             const int f = FindType(v, 5000, 2);
             v.m_nY[f] += 5;
         }},
        {"supply turned",
         [](CZentorvikView& v, CZentorvikDoc&) {
             const int s = FindType(v, 3004, 1);
             v.m_nOrientation[s] = 2;
         }},
        {"supply becomes another",
         [](CZentorvikView& v, CZentorvikDoc&) { v.m_nType[FindType(v, 3000, 1)] = 3004; }},
        {"wire removed", [](CZentorvikView& v, CZentorvikDoc&) { v.m_bDeleted[FindType(v, 4000, 7)] = 1; }},
        {"wire moved",
         [](CZentorvikView& v, CZentorvikDoc&) {
             const int w = FindType(v, 4000, 3);
             v.m_nX[w] += 10;
             v.m_nX2[w] += 10;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameRun(FromFile("power_bench_999.cad"), 4, 2, c.change);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_draws_nothing_test
