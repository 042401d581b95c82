// Driving a GRAFCET sheet as a user does: the switches clicked and the push buttons pressed and
// let go through the view's own pointer handlers before each tick, and after every tick the
// active steps, the tokens on the lines and the steps' colours checked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_dc.h"
#include "rig.h"

namespace grafcettest {

// Presses (or lets go) the device named `name` through the view's handlers, at the middle of
// its box, as a user's click does.
inline void Pointer(FamilyHarness& h, const std::string& name, bool press) {
    const CZentorvikView& v = h.view;
    const int i = v.FindByName(name);
    ASSERT_GE(i, 0) << name;
    const double z = h.doc.m_dZoom;
    const double mx = v.m_nX[i] + (v.m_nBoxX1[i] + 3 + v.m_nBoxX2[i] - 1) / 2.0;
    const double my = v.m_nY[i] + (v.m_nBoxY1[i] + 1 + v.m_nBoxY2[i] - 1) / 2.0;
    const CPoint at{static_cast<int>(std::ceil(std::floor(mx) * z)), static_cast<int>(std::ceil(std::floor(my) * z))};
    if (press)
        h.view.OnLButtonDown(MK_LBUTTON, at);
    else
        h.view.OnLButtonUp(0, at);
}

// What the user does before a tick: names to click (press and let go), "v" before a name to
// press and hold, "^" to let go; and the steps expected active after it (their names in
// ascending order; the names are single characters).
struct Tick {
    const char* hand;
    const char* active;
};

// A link line carries the token only while the step that put it there is active (a line a
// transition or an input link marked names no step, and a line under an AND bar names none:
// its state is 0).
inline void ExpectNoStaleToken(const FamilyHarness& h) {
    const CZentorvikView& v = h.view;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (v.m_nType[i] != kLink || h.Letter(i) != 'N') continue;
        const int o = v.m_nState[i];
        if (o <= 0 || o >= v.m_nCount || (v.m_nType[o] != kInitial && v.m_nType[o] != kStep)) continue;
        EXPECT_EQ(v.m_nState[o], 1) << "line " << i << " carries the token of step " << o;
    }
}

// The chart's token is somewhere a user sees it: an active step or macro step, a line or bar
// carrying it, an active input or output link, or a transition drawn blue for a token waiting
// at it. For charts with one token in flight at a
// time (or tokens of one parallel sequence).
inline void ExpectTokenSomewhere(const FamilyHarness& h) {
    const CZentorvikView& v = h.view;
    int seen = 0;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (v.m_bDeleted[i] != 0) continue;
        const int t = v.m_nType[i];
        if (t == kInitial || t == kStep || t == kMacro || t == kInputLink || t == kOutputLink) seen += v.m_nState[i] >= 1;
        if (t == kLink || t == kBar) seen += h.Letter(i) == 'N';
        if (t == kTransition) seen += v.m_nValue[i] == 1;
    }
    EXPECT_GT(seen, 0) << "the token is lost";
}

// Every step is drawn, at the end of a paint, blue while active and grey otherwise: the pen of
// the last stroke drawn along the top of its box (zoom 3).
inline void ExpectStepColours(const FamilyHarness& h, const RecordingDC& dc) {
    const CZentorvikView& v = h.view;
    ASSERT_EQ(h.doc.m_dZoom, 3.0);
    for (int i = 0; i < v.m_nCount; ++i) {
        if ((v.m_nType[i] != kInitial && v.m_nType[i] != kStep) || v.m_bDeleted[i] != 0) continue;
        const int x = 3 * v.m_nX[i] + h.doc.m_nOffsetX, y = 3 * v.m_nY[i] + h.doc.m_nOffsetY + 9;
        const std::string top = "line " + std::to_string(x - 9) + " " + std::to_string(y) + " " +
                                std::to_string(x + 9) + " " + std::to_string(y);
        std::string pen;
        for (const DrawRecord& r : dc.Records())
            if (r.geometry == top) pen = r.state.substr(0, r.state.find(' '));
        EXPECT_EQ(pen, v.m_nState[i] == 1 ? "pen=solid,1,FF0000" : "pen=solid,1,808080") << "step " << v.m_strName[i];
    }
}

// The sheet as simulation starts it: Simulate and a paint before the first timer tick, which
// moves nothing (the harness's view has no window, which would paint a start). Then the ticks of
// `ticks`, each after the user's hand and painted on a context that records; `each` checks more
// after every tick.
inline void Drive(FamilyHarness& h, const std::vector<Tick>& ticks,
           const std::function<void(FamilyHarness&, const Tick&)>& each = {}) {
    h.Simulate();
    {
        SCOPED_TRACE("start");
        RecordingDC dc;
        h.Paint(dc);
        ExpectStepColours(h, dc);
    }
    for (size_t t = 0; t < ticks.size(); ++t) {
        SCOPED_TRACE(testing::Message() << "tick " << t + 1 << " after \"" << ticks[t].hand << "\"");
        std::istringstream hand(ticks[t].hand);
        for (std::string word; hand >> word;) {
            if (word[0] == 'v' || word[0] == '^') {
                Pointer(h, word.substr(1), word[0] == 'v');
            } else {
                Pointer(h, word, true);
                Pointer(h, word, false);
            }
        }
        RecordingDC dc;
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), ticks[t].active);
        ExpectNoStaleToken(h);
        ExpectStepColours(h, dc);
        if (each) each(h, ticks[t]);
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_bSimulating, 1);
    }
}

// `rounds` copies of one round's ticks.
inline std::vector<Tick> Rounds(std::initializer_list<Tick> round, int rounds = 3) {
    std::vector<Tick> all;
    for (int k = 0; k < rounds; ++k) all.insert(all.end(), round);
    return all;
}
inline std::vector<Tick> Then(std::vector<Tick> a, const std::vector<Tick>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Builder = std::function<void(FamilyHarness&)>;

// The sheet `build` makes with every link line drawn in two pieces meeting end to end at its
// middle.
inline Builder CutLinks(const Builder& build) {
    return [build](FamilyHarness& h) {
        build(h);
        CZentorvikView& v = h.view;
        const int n = v.m_nCount;
        for (int i = 0; i < n; ++i) {
            if (v.m_nType[i] != kLink) continue;
            const int mx = v.m_nX[i] + (v.m_nX2[i] - v.m_nX[i]) / 2, my = v.m_nY[i] + (v.m_nY2[i] - v.m_nY[i]) / 2;
            if ((mx == v.m_nX[i] && my == v.m_nY[i]) || (mx == v.m_nX2[i] && my == v.m_nY2[i])) continue;
            h.Wire(mx, my, v.m_nX2[i], v.m_nY2[i], kLink);
            v.m_nX2[i] = mx;
            v.m_nY2[i] = my;
        }
    };
}

// The sheet `build` makes, with its slots in the reverse order.
inline void BuildReversed(FamilyHarness& h, const Builder& build) {
    FamilyHarness first;
    build(first);
    const CZentorvikView& f = first.view;
    for (int i = f.m_nCount - 1; i >= 0; --i) {
        if (f.m_nType[i] < 1 || f.m_bDeleted[i] != 0) continue;
        const int t = f.m_nType[i];
        const int j = t == kLink || t == kBar ? h.Wire(f.m_nX[i], f.m_nY[i], f.m_nX2[i], f.m_nY2[i], t)
                                              : h.Place(t, f.m_nX[i], f.m_nY[i]);
        h.view.m_strName[j] = f.m_strName[i];
        h.view.m_strContent[j] = f.m_strContent[i];
        for (int k = 1; k <= 9; ++k) h.view.Text(k)[j] = first.view.Text(k)[i];
    }
}

// Runs the sheet `build` makes in its own slot order and in the reverse one.
inline void DriveBothOrders(const Builder& build, const std::vector<Tick>& ticks) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reverse slot order" : "slot order");
        FamilyHarness h;
        if (reversed)
            BuildReversed(h, build);
        else
            build(h);
        Drive(h, ticks);
    }
}

// The fixture file, loaded as saved (zoom 3).
inline Builder Fixture(const char* file) {
    return [file](FamilyHarness& h) {
        std::ifstream in(std::string(ZV_TEST_DATA) + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(h.view.ParseSchematicText(text.str())) << file;
        h.doc.m_dZoom = 3.0;
    };
}

}  // namespace grafcettest
