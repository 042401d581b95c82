// A push button drawn as several symbols of one designation, clicked through the view's own
// pointer handlers: its make contact lights -H1, its break contact -H2, a third symbol with
// -K1's own contact holds -K1 in, and a fourth counts on the pulse counter -C1. Whichever symbol
// the button goes down on and whichever it comes up over, a quick click acts in the next tick
// exactly once and every symbol follows it; a press held over ticks is let go wherever it comes
// up. In file and all-files mode, as drawn and with the slots reversed, tick by tick.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/slot_order.h"
#include "../timers/circuit.h"
#include "ladder_drawing.h"
#include "model/shared_signals.h"

namespace {

using namespace laddertest;

// Where the pointer goes before a tick: down or up over one of the button's symbols, or up far
// from every device.
enum class Over { Make, Break, Nothing };

struct Move {
    bool down;
    Over over;
};

struct Sheet {
    FamilyHarness h;
    int make = -1, brk = -1;  // the symbols of -S1 clicked
    std::vector<int> buttons;  // every symbol of -S1
    int h1 = -1, h2 = -1, k1 = -1, counter = -1, supply = -1;
};

Net Element(Leaf f) { return Net{Net::Element, f, {}}; }

void Build(Sheet& s, bool reversed) {
    FamilyHarness& h = s.h;
    h.doc.m_dZoom = 3.0;
    Ladder l;
    l.relays = 1;
    l.lamps = 2;
    l.inputs = {{"-S1", false}};
    const Leaf make{Leaf::Input, 0, false}, brk{Leaf::Input, 0, true};
    l.rungs = {{Element(make), {{Load::Lamp, 0}}},
               {Element(brk), {{Load::Lamp, 1}}},
               {Net{Net::Parallel, {}, {Element(make), Element({Leaf::Relay, 0, false})}}, {{Load::Coil, 0}}}};
    LadderDrawer(h, l).Draw();
    // The counter's count input through a fourth symbol of -S1, its supply through -SA.
    int sw[4];
    const char* const names[4] = {"-SA", "-S1", "-SD", "-SR"};
    timertest::FedCounter(h, 300, sw, names, 200);
    h.view.m_nType[sw[1]] = CT_PUSHBUTTON_NO;
    ASSERT_EQ(ClicksOverlap(h.view), "");
    if (reversed) slotorder::Permute(h.view, slotorder::Reversed(h.view.ScanCount()));
    CZentorvikView& v = h.view;
    for (int i = 0; i < v.ScanCount(); ++i) {
        const std::string& n = v.m_strName[i];
        if (n == "-S1") {
            s.buttons.push_back(i);
            if (v.m_nType[i] == CT_PUSHBUTTON_NC && s.brk < 0) s.brk = i;
            if (v.m_nType[i] == CT_PUSHBUTTON_NO && s.make < 0 && v.m_nX[i] < 300) s.make = i;
        }
        if (n == "-H1") s.h1 = i;
        if (n == "-H2") s.h2 = i;
        if (n == "-K1" && v.m_nType[i] == 9000) s.k1 = i;
        if (n == "-C1") s.counter = i;
        if (n == "-SA") s.supply = i;
    }
    ASSERT_EQ(s.buttons.size(), 4u);
    ASSERT_TRUE(s.make >= 0 && s.brk >= 0 && s.h1 >= 0 && s.h2 >= 0 && s.k1 >= 0 && s.counter >= 0 && s.supply >= 0);
}

// The states after a tick: every symbol of -S1, the lamps, -K1 and the count.
std::string Shown(const Sheet& s) {
    const CZentorvikView& v = s.h.view;
    std::string out = "S1 ";
    for (int b : s.buttons) out += std::to_string(v.m_nState[b]);
    out += " H1 " + std::to_string(v.m_nState[s.h1]) + " H2 " + std::to_string(v.m_nState[s.h2]);
    out += " K1 " + std::to_string(v.m_nState[s.k1]) + " C " + std::to_string(v.m_nValue[s.counter]);
    return out;
}

struct Row {
    const char* name;
    std::vector<std::vector<Move>> before;  // what the pointer does before each tick
    std::vector<std::string> expected;      // after each tick
};

const std::string kAtRest = "S1 0000 H1 0 H2 1 K1 0 C 0";
const std::string kPressed = "S1 1111 H1 1 H2 0 K1 1 C 1";
const std::string kAfter = "S1 0000 H1 0 H2 1 K1 1 C 1";

// One click in the tick after the first: pressed in that tick, let go after it, counted once.
const std::vector<std::string> kOneClick = {kAtRest, kPressed, kAfter, kAfter, kAfter};

TEST(NamesakeClicks, AQuickClickActsOnceWhereverThePointerComesUp) {
    const Move downMake{true, Over::Make}, downBreak{true, Over::Break};
    const Move upMake{false, Over::Make}, upBreak{false, Over::Break}, upAway{false, Over::Nothing};
    const std::vector<Row> rows = {
        {"released over itself", {{}, {downMake, upMake}}, kOneClick},
        {"released far away", {{}, {downBreak, upAway}}, kOneClick},
        {"make pressed, released over break", {{}, {downMake, upBreak}}, kOneClick},
        {"break pressed, released over make", {{}, {downBreak, upMake}}, kOneClick},
        {"a second pointer-up over break", {{}, {downMake, upMake, upBreak}}, kOneClick},
        {"a second pointer-up over make", {{}, {downBreak, upBreak, upMake}}, kOneClick},
        {"two quick clicks, each released over the other",
         {{}, {downMake, upBreak, downBreak, upMake}},
         kOneClick},
        {"a pointer-up over make in the pressed tick", {{}, {downMake, upBreak}, {upMake}}, kOneClick},
        {"held over two ticks, released over break",
         {{}, {downMake}, {}, {upBreak}},
         {kAtRest, kPressed, "S1 1111 H1 1 H2 0 K1 1 C 1", kAfter, kAfter}},
        {"held, released over make", {{}, {downBreak}, {upMake}}, kOneClick},
    };
    for (const bool allFiles : {false, true})
        for (const bool reversed : {false, true})
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.name) + (allFiles ? ", all files" : ", file") +
                             (reversed ? ", slots reversed" : ""));
                {
                    Sheet s;
                    Build(s, reversed);
                    g_bAllFilesMode = allFiles ? 1 : 0;
                    s.h.Simulate();
                    s.h.view.m_nState[s.supply] = 1;  // -SA closed: the counter is fed
                    std::vector<std::string> got;
                    for (size_t t = 0; t < row.expected.size(); ++t) {
                        if (t < row.before.size())
                            for (const Move& m : row.before[t]) {
                                if (m.over == Over::Nothing)
                                    s.h.view.OnLButtonUp(0, CPoint{5, 2000});
                                else
                                    Pointer(s.h, m.over == Over::Make ? s.make : s.brk, m.down);
                            }
                        s.h.Tick();
                        got.push_back(Shown(s));
                    }
                    EXPECT_EQ(got, row.expected);
                    s.h.view.OnModeStop();
                }
                g_bAllFilesMode = 0;
                for (int j = 0; j < kSharedSignalCount; ++j) ClearSharedSignal(j);
            }
}

}  // namespace
