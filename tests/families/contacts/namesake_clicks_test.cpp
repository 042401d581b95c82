// A push button drawn as several symbols of one designation, clicked through the view's own
// pointer handlers: its make contact lights -H1, its break contact -H2, a third symbol with
// -K1's own contact holds -K1 in, and a fourth counts on the pulse counter -C1. Whichever symbol
// the button goes down on and whichever it comes up over, a quick click acts in the next tick
// exactly once and every symbol follows it; a press held over ticks is let go wherever it comes
// up. In file and all-files mode, as drawn and with the slots reversed, tick by tick.
//
// A designation drawn two, three and four times is one button (on a ladder of its own and on the
// coils' signals sheet): presses on different symbols in a row, quick or held, crossed and
// released over other symbols, with repaints, erases, zooms, Pause and Steps between, run in a
// window as the program runs them and compared tick by tick with the same acts on one symbol and
// no paint between; so are schedules generated from seeds (random symbols, acts, drawings and
// one or two open files). A paint that moves nothing reads a press in another open file as the
// tick it runs again read it, and brings back no press let go since.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../../engine/pause_step_rig.h"
#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "../timers/circuit.h"
#include "ladder_drawing.h"
#include "model/shared_signals.h"

namespace zvt_families_contacts_namesake_clicks_test {
namespace {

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


// ---- one button drawn several times, against one symbol --------------------------------------

// What the shared table says of `name`: "none", or the states of its entries.
std::string Shared(const std::string& name) {
    std::string out;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (g_strSharedName[static_cast<size_t>(j)] == name) out += std::to_string(g_nSharedState[static_cast<size_t>(j)]);
    return out.empty() ? "none" : out;
}

// A button drawn several times on a sheet in a window.
struct Button {
    std::string name;
    std::vector<int> symbols;  // the symbols clicked: a, b, c, d
    int other = -1;            // another device the pointer goes to
    int switchOn = -1;         // a switch clicked on after the start
    // What a tick left (and, in all-files mode, the shared table's entries of the button).
    std::function<std::string(const CZentorvikView&)> shown;
};

// -S1 drawn `symbols` times: its make contact lights -H1 (a), its break contact stops -K1, which
// the latching switch -S2 (the other device) starts and -K1's own contact holds (b); with three,
// its break contact lights -H2 (c); with four, a make contact counts on -C1 (d), fed through the
// switch -SA.
Button DrawButton(pausestep::Sheet& s, int symbols, bool reversed) {
    FamilyHarness& h = s.h;
    h.doc.m_dZoom = 3.0;
    Ladder l;
    l.relays = 1;
    l.lamps = symbols >= 3 ? 2 : 1;
    l.inputs = {{"-S1", false}, {"-S2", true}};
    const Leaf make{Leaf::Input, 0, false}, brk{Leaf::Input, 0, true}, start{Leaf::Input, 1, false};
    const Net stop{Net::Series, {}, {Element(brk), Net{Net::Parallel, {}, {Element(start), Element({Leaf::Relay, 0, false})}}}};
    l.rungs = {{Element(make), {{Load::Lamp, 0}}}, {stop, {{Load::Coil, 0}}}};
    if (symbols >= 3) l.rungs.push_back({Element(brk), {{Load::Lamp, 1}}});
    const Drawing d = LadderDrawer(h, l).Draw();
    std::vector<int> drawn = d.inputSymbols[0];  // a, b, c in rung order
    int sw[4] = {-1, -1, -1, -1};
    if (symbols >= 4) {
        const char* const names[4] = {"-SA", "-S1", "-SD", "-SR"};
        timertest::FedCounter(h, 300, sw, names, 200);
        h.view.m_nType[sw[1]] = CT_PUSHBUTTON_NO;
        drawn.push_back(sw[1]);
    }
    EXPECT_EQ(ClicksOverlap(h.view), "");
    std::vector<int> order(static_cast<size_t>(h.view.ScanCount()));
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    if (reversed) order = slotorder::Reversed(h.view.ScanCount());
    slotorder::Permute(h.view, order);
    auto at = [&](int built) {
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == built) return static_cast<int>(k);
        return -1;
    };
    Button b{"-S1", {}, -1, -1, {}};
    for (int slot : drawn) b.symbols.push_back(at(slot));
    const CZentorvikView& v = h.view;
    std::vector<int> s1;
    int h1 = -1, h2 = -1, k1 = -1, counter = -1;
    for (int i = 0; i < v.ScanCount(); ++i) {
        const std::string& n = v.m_strName[i];
        if (n == "-S1") s1.push_back(i);
        if (n == "-S2") b.other = i;
        if (n == "-H1") h1 = i;
        if (n == "-H2") h2 = i;
        if (n == "-K1" && v.m_nType[i] == 9000) k1 = i;
        if (n == "-C1") counter = i;
        if (n == "-SA") b.switchOn = i;
    }
    EXPECT_EQ(b.symbols.size(), static_cast<size_t>(symbols));
    EXPECT_EQ(s1.size(), static_cast<size_t>(symbols));
    // Every symbol of -S1, the lamps, -K1 and the count.
    b.shown = [s1, h1, h2, k1, counter](const CZentorvikView& v) {
        std::string out = "S1 ";
        for (int i : s1) out += std::to_string(v.m_nState[i]);
        out += " H1 " + std::to_string(v.m_nState[h1]);
        if (h2 >= 0) out += " H2 " + std::to_string(v.m_nState[h2]);
        out += " K1 " + std::to_string(v.m_nState[k1]);
        if (counter >= 0) out += " C " + std::to_string(v.m_nValue[counter]);
        return out;
    };
    return b;
}

// The signals sheet of the coils' fixtures: -S2 drawn four times, each symbol feeding one of the
// lamps, horns and beacons -H4 to -H7; -S1 (the other device) feeds -H1. Every push button and
// signal shown, in slot order.
Button SignalsSheet(pausestep::Sheet& s, bool reversed) {
    EXPECT_TRUE(s.h.view.ParseSchematicText(FixtureText("coils_signals.cad")));
    s.h.doc.m_dZoom = 3.0;
    if (reversed) slotorder::Permute(s.h.view, slotorder::Reversed(s.h.view.ScanCount()));
    Button b{"-S2", {}, -1, -1, {}};
    const CZentorvikView& v = s.h.view;
    std::vector<int> shown;
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (v.m_strName[i] == "-S2") b.symbols.push_back(i);
        if (v.m_strName[i] == "-S1") b.other = i;
        if (v.m_strName[i].starts_with("-S") || v.m_strName[i].starts_with("-H")) shown.push_back(i);
    }
    EXPECT_EQ(b.symbols.size(), 4u);
    b.shown = [shown](const CZentorvikView& v) {
        std::string out = "all ";
        for (int i : shown) out += std::to_string(v.m_nState[i]);
        return out;
    };
    return b;
}

// The mouse button down or up over the device in `slot`, and the paint the window then has
// pending.
void PointerIn(pausestep::Sheet& s, int slot, bool down) {
    Pointer(s.h, slot, down);
    s.Flush();
}

// One act of a schedule on the button `b` of `s`: "a+" the pointer down over symbol a (b, c, d
// alike; a symbol past those drawn stands for one drawn), "a-" up over it, "x-" up far from every
// device, "s+" and "s-" over the other device; "T" the timer's tick, "S" a Step, "P" Pause, "G"
// back to running (Pause and resume), "D" a Step that Pause drops, "R" a repaint, "E" an erase,
// "Z" a zoom in and out. `oneSymbol`: every act on the button goes to symbol a and the repaints,
// erases and zooms are left out. True where the act was a tick or a Step, after which the caller
// reads what the run holds.
bool Act(pausestep::Sheet& s, const Button& b, const std::string& w, bool oneSymbol) {
    CZentorvikView& v = s.h.view;
    if (w.size() == 2) {
        const bool down = w[1] == '+';
        if (w[0] == 'x') {
            v.OnLButtonUp(0, CPoint{5, 2000});
            s.Flush();
        } else if (w[0] == 's') {
            PointerIn(s, b.other, down);
        } else {
            const size_t k = oneSymbol ? 0 : static_cast<size_t>(w[0] - 'a') % b.symbols.size();
            PointerIn(s, b.symbols[k], down);
        }
        return false;
    }
    switch (w[0]) {
    case 'T': s.Tick(); return true;
    case 'S':
        v.OnModeStep();
        s.Repaint(false);
        return true;
    case 'P':
        v.OnModePause();
        s.Flush();
        return false;
    case 'G':
        v.OnModePause();
        v.OnModeSimulate();
        s.Flush();
        return false;
    case 'D':
        v.OnModeStep();
        v.OnModePause();
        s.Flush();
        return false;
    case 'R':
        if (!oneSymbol) s.Repaint(false);
        return false;
    case 'E':
        if (!oneSymbol) s.Repaint(true);
        return false;
    case 'Z':
        if (!oneSymbol) {
            s.Zoom(true);
            s.Zoom(false);
        }
        return false;
    default: ADD_FAILURE() << "no act " << w; return false;
    }
}

using Draw = std::function<Button(pausestep::Sheet&)>;

// Runs `acts` (words apart, as `Act` reads them) on the button `draw` draws. What the run held
// after each tick and Step.
std::vector<std::string> RunActs(const Draw& draw, bool allFiles, const std::string& acts, bool oneSymbol) {
    std::vector<std::string> got;
    {
        pausestep::Sheet s(false);
        const Button b = draw(s);
        CZentorvikView& v = s.h.view;
        g_bAllFilesMode = allFiles ? 1 : 0;
        s.Simulate();
        if (b.switchOn >= 0) {
            PointerIn(s, b.switchOn, true);
            PointerIn(s, b.switchOn, false);
        }
        const auto shown = [&] { return b.shown(v) + (allFiles ? " table " + Shared(b.name) : ""); };
        std::istringstream words(acts);
        for (std::string w; words >> w;)
            if (Act(s, b, w, oneSymbol)) got.push_back(shown());
    }
    pausestep::ClearAllFiles();
    return got;
}

// The first symbol's state after each tick and Step.
std::string ButtonStates(const std::vector<std::string>& shown) {
    std::string s;
    for (const std::string& t : shown) s += t.substr(3, 1);
    return s;
}

TEST(NamesakeClicks, AButtonDrawnSeveralTimesIsOneButton) {
    struct ActsRow {
        const char* name;
        const char* acts;
        const char* button;  // -S1 after each tick and Step; "" where the twin alone says
    };
    const std::vector<ActsRow> rows = {
        {"a click on make, then break held", "s+ s- T T a+ a- T b+ T T T b- T T", "00111100"},
        {"a click on make, then one on break", "T a+ a- T b+ b- T T", "0110"},
        {"the same, the second click while paused, by Steps", "T a+ a- T P b+ b- S S G T", "01100"},
        {"the same, both by Steps", "T P a+ a- S b+ b- S S G T", "01100"},
        {"held make let go, an erase, a click on break later",
         "T a+ T T a- E T T T T T T b+ b- T T", "01100000010"},
        {"the same with a zoom", "T a+ T T a- Z T T T b+ b- T T", "01100010"},
        {"the same with a paused view's paint", "T a+ T T a- P R G T T T b+ b- T T", "01100010"},
        {"the same with a repaint", "T a+ T a- R T T c+ c- T T", "010010"},
        {"held make released over break, then break held and released over make",
         "T a+ T b- T b+ T T a- T T", "0101100"},
        {"quick clicks on three symbols in a row", "T a+ a- T b+ b- T c+ c- T T", "01110"},
        {"clicks on two symbols before one tick", "T a+ a- b+ b- T T", "010"},
        {"crossed clicks before one tick", "T a+ b- b+ a- T T", "010"},
        {"a click released far away, then break held", "T a+ x- T b+ T b- T", "0110"},
        {"a click with paints, then held with paints",
         "T a+ a- R T b+ E T Z T R b- T T", "011100"},
        {"stop held right after a click on its other symbol", "s+ s- T T c+ c- T b+ T T b- T T", "0011100"},
        {"a held press over Pause, let go while paused", "T a+ T P R b- Z S G T b+ b- T T", "010010"},
        {"a click counted once per press", "T a+ a- T d+ d- T T a+ d- T T", "011010"},
        {"four symbols one after another", "T a+ a- T b+ b- T c+ c- T d+ d- T T", "011110"},
    };
    for (const bool allFiles : {false, true})
        for (const bool reversed : {false, true})
            for (const int symbols : {2, 3, 4, 0})  // 0: the signals sheet
                for (const ActsRow& row : rows) {
                    SCOPED_TRACE(std::string(row.name) + ", " +
                                 (symbols ? std::to_string(symbols) + " symbols" : std::string("coils_signals.cad")) +
                                 (allFiles ? ", all files" : ", file") + (reversed ? ", slots reversed" : ""));
                    const Draw draw = [&](pausestep::Sheet& s) {
                        return symbols ? DrawButton(s, symbols, reversed) : SignalsSheet(s, reversed);
                    };
                    const std::vector<std::string> one = RunActs(draw, allFiles, row.acts, true);
                    const std::vector<std::string> several = RunActs(draw, allFiles, row.acts, false);
                    EXPECT_EQ(several, one);
                    if (symbols && *row.button) {
                        EXPECT_EQ(ButtonStates(one), row.button) << "one symbol";
                    }
                }
}

// In all-files mode, a window closed with the run going on while -S1 is held through one symbol
// and a click on another waits for its tick, or after that click's tick: the shared table holds
// -S1 until then and lets it go with the window.
TEST(NamesakeClicks, AClosedWindowLetsGoOfAButtonHeldOnSeveralSymbols) {
    for (const char* acts : {"T a+ a- b+", "T a+ a- b+ T", "T a+ a- T b+ T", "T c+ c- T b+ T T"}) {
        SCOPED_TRACE(acts);
        {
            auto s = std::make_unique<pausestep::Sheet>(false);
            const Button b = DrawButton(*s, 3, false);
            g_bAllFilesMode = 1;
            s->Simulate();
            std::istringstream words(acts);
            for (std::string w; words >> w;) {
                if (w == "T")
                    s->Tick();
                else
                    PointerIn(*s, b.symbols[static_cast<size_t>(w[0] - 'a')], w[1] == '+');
            }
            EXPECT_EQ(Shared("-S1"), "1");
            s->stopWhenClosed = false;  // closed as the user closes a window
            s.reset();
            EXPECT_EQ(Shared("-S1"), "0");
        }
        pausestep::ClearAllFiles();
    }
}

}  // namespace

// ---- one button drawn in two open files -------------------------------------------------------

namespace {

// Runs `acts` on -S1 and the latching switch -S2, each drawn in two open files A and B in
// all-files mode: "a+"/"a-" the pointer down/up over -S1 in A, "b+"/"b-" in B; "s"/"t" a click
// on -S2 in A/B; "T" a timer tick of A, then of B; "C" A closed as the user closes a window.
// What each view held of -S1 and -S2 after each round, as "S1 <A><B> S2 <A><B>".
std::vector<std::string> RunInTwoFiles(const std::string& acts, bool aWritesFirst) {
    std::vector<std::string> got;
    {
        auto a = std::make_unique<pausestep::Sheet>(false);
        pausestep::Sheet b(false);
        const Button ba = DrawButton(*a, 2, false), bb = DrawButton(b, 2, true);
        g_bAllFilesMode = 1;
        a->Simulate();
        b.Flush();
        b.Tick();
        // Each view writes -S1 into the table once, the one named first taking the entry first.
        for (pausestep::Sheet* s : aWritesFirst ? std::vector{a.get(), &b} : std::vector{&b, a.get()}) {
            const Button& button = s == &b ? bb : ba;
            PointerIn(*s, button.symbols[0], true);
            PointerIn(*s, button.symbols[0], false);
            a->Tick();
            b.Tick();
            a->Tick();
            b.Tick();
        }
        const auto state = [](const pausestep::Sheet* s, int slot) {
            return s ? std::to_string(s->h.view.m_nState[slot]) : std::string("-");
        };
        std::istringstream words(acts);
        for (std::string w; words >> w;) {
            if (w == "T") {
                if (a) a->Tick();
                b.Tick();
                got.push_back("S1 " + state(a.get(), ba.symbols[0]) + state(&b, bb.symbols[0]) + " S2 " +
                              state(a.get(), ba.other) + state(&b, bb.other));
            } else if (w == "C") {
                a->stopWhenClosed = false;
                a.reset();
            } else if (w == "s" || w == "t") {
                pausestep::Sheet& s = w == "s" ? *a : b;
                const int other = w == "s" ? ba.other : bb.other;
                PointerIn(s, other, true);
                PointerIn(s, other, false);
            } else {
                pausestep::Sheet& s = w[0] == 'a' ? *a : b;
                PointerIn(s, (w[0] == 'a' ? ba : bb).symbols[1], w[1] == '+');
            }
        }
    }
    pausestep::ClearAllFiles();
    return got;
}

}  // namespace

// In all-files mode a designation is one device in every open file: a press held or clicked in
// either file acts in both for as long as it would in one, whichever file wrote the name into the
// shared table first and whatever the other file did before; a latching switch takes the last
// click in either file; a file closed while it holds the button lets it go in the other, unless
// the other holds it too, and leaves the switch as it was last clicked; a press in the other file
// after that holds the button there, whichever file's entry comes first in the table.
TEST(NamesakeClicks, AButtonDrawnInTwoOpenFilesIsOneButton) {
    struct Row {
        const char* name;
        const char* acts;
        std::vector<std::string> rounds;
    };
    const std::vector<Row> rows = {
        {"held in A, in B, in A again", "a+ T T a- T b+ T T b- T a+ T T a- T",
         {"S1 11 S2 00", "S1 11 S2 00", "S1 00 S2 00", "S1 11 S2 00", "S1 11 S2 00", "S1 00 S2 00",
          "S1 11 S2 00", "S1 11 S2 00", "S1 00 S2 00"}},
        {"a click in A, then in B before A lets go, then in A", "a+ a- T b+ b- T a+ a- T T",
         {"S1 11 S2 00", "S1 11 S2 00", "S1 11 S2 00", "S1 00 S2 00"}},
        {"the switch clicked in A, in B, in A", "s T t T s T",
         {"S1 00 S2 11", "S1 00 S2 00", "S1 00 S2 11"}},
        {"held in A, A closed", "a+ T C T T", {"S1 11 S2 00", "S1 -0 S2 -0", "S1 -0 S2 -0"}},
        {"held in A and in B, A closed, then B let go", "a+ b+ T C T b- T",
         {"S1 11 S2 00", "S1 -1 S2 -0", "S1 -0 S2 -0"}},
        {"held in A, A closed, then held in B", "a+ T C T b+ T T b- T",
         {"S1 11 S2 00", "S1 -0 S2 -0", "S1 -1 S2 -0", "S1 -1 S2 -0", "S1 -0 S2 -0"}},
        {"the switch clicked on in A, A closed", "s T C T", {"S1 00 S2 11", "S1 -0 S2 -1"}},
    };
    for (const bool aWritesFirst : {true, false})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (aWritesFirst ? ", A wrote -S1 first" : ", B wrote -S1 first"));
            EXPECT_EQ(RunInTwoFiles(row.acts, aWritesFirst), row.rounds);
        }
}

// ---- generated schedules against the one-symbol twin ------------------------------------------

namespace {

// The drawings a schedule runs on: -S1 of the ladder drawn 2, 3 or 4 times, the coils' signals
// sheet (-S2 drawn four times) and the rotary swing bench with its limit switch -b0 drawn twice
// (-b1's symbol renamed), each in one of several slot orders; and a lone -S1 lighting -H1.
enum class Layout { Ladder2, Ladder3, Ladder4, Signals, Swing, Lone };

// The swing bench: -b0, the actuator's end sensor, is a limit switch in the sensors' row and,
// renamed from -b1, the switch of -H1's rung.
Button SwingSheet(pausestep::Sheet& s, std::uint32_t shuffle) {
    CZentorvikView& v = s.h.view;
    EXPECT_TRUE(v.ParseSchematicText(FixtureText("pneumatic_rotary_swing.cad")));
    s.h.doc.m_dZoom = 3.0;
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.m_strName[i] == "-b1" && v.m_nType[i] == CT_LIMIT_SWITCH_NO) v.m_strName[i] = "-b0";
    if (shuffle) slotorder::Permute(v, slotorder::ShuffledKeepingContinuations(v, shuffle));
    Button b{"-b0", {}, -1, -1, {}};
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (v.m_strName[i] == "-b0" && v.m_nType[i] == CT_LIMIT_SWITCH_NO) b.symbols.push_back(i);
        if (v.m_strName[i] == "-S1") b.other = i;
    }
    EXPECT_EQ(b.symbols.size(), 2u);
    return b;
}

Button DrawSheet(pausestep::Sheet& s, Layout d, std::uint32_t order) {
    switch (d) {
    case Layout::Ladder2: return DrawButton(s, 2, order != 0);
    case Layout::Ladder3: return DrawButton(s, 3, order != 0);
    case Layout::Ladder4: return DrawButton(s, 4, order != 0);
    case Layout::Signals: {
        Button b = SignalsSheet(s, false);
        if (order) {
            CZentorvikView& v = s.h.view;
            slotorder::Permute(v, slotorder::ShuffledKeepingContinuations(v, order));
            b.symbols.clear();
            for (int i = 0; i < v.ScanCount(); ++i)
                if (v.m_strName[i] == "-S2") b.symbols.push_back(i);
        }
        return b;
    }
    case Layout::Swing: return SwingSheet(s, order);
    case Layout::Lone: {
        laddertest::DrawLoneButton(s.h);
        if (order) slotorder::Permute(s.h.view, slotorder::Reversed(s.h.view.ScanCount()));
        Button b{"-S1", {}, -1, -1, {}};
        for (int i = 0; i < s.h.view.ScanCount(); ++i)
            if (s.h.view.m_strName[i] == "-S1") b.symbols.push_back(i);
        return b;
    }
    }
    return {};
}

// One or two open files with the same designation, driven by words: an optional file ("2" for
// the second, the first without), then "a+" the pointer down over symbol a of the button (b, c,
// d alike; one past those drawn stands for one drawn), "a-" up over it, "x-" up far from every
// device; "T" the timer's tick, "S" a Step, "P" Pause, "G" back to running (Pause and resume),
// "D" a Step Pause drops before a paint runs it, "R" a repaint, "E" an erase, "Z" a zoom in and
// out.
struct Schedule {
    Layout drawing = Layout::Ladder2;
    bool allFiles = false;
    std::vector<std::uint32_t> orders = {0};  // per file: 0 as drawn, else a shuffle (reversed for the ladder)
    std::string acts;
};

std::string Describe(const Schedule& s) {
    const char* const names[] = {"-S1 twice",         "-S1 three times", "-S1 four times",
                                 "coils_signals.cad", "the swing bench", "a lone -S1"};
    std::string out = std::string(names[static_cast<int>(s.drawing)]) + (s.allFiles ? ", all files" : ", file");
    for (std::uint32_t o : s.orders) out += ", order " + std::to_string(o);
    return out + ": " + s.acts;
}

// What every open file holds after each tick and Step of any of them: every member of every slot
// but what it shows, and, in all-files mode, the shared table's entries of the button.
struct Record {
    std::string where;
    std::vector<std::string> members;
    std::string button;  // the state of the button's symbol a in each file
};

// Runs the schedule; `oneSymbol`: every act on the button goes to its symbol a, and the repaints,
// erases and zooms are left out.
std::vector<Record> RunSchedule(const Schedule& sc, bool oneSymbol) {
    std::vector<Record> got;
    {
        std::vector<std::unique_ptr<pausestep::Sheet>> sheets;
        std::vector<Button> buttons;
        for (std::uint32_t order : sc.orders) {
            sheets.push_back(std::make_unique<pausestep::Sheet>(false));
            buttons.push_back(DrawSheet(*sheets.back(), sc.drawing, order));
        }
        g_bAllFilesMode = sc.allFiles ? 1 : 0;
        sheets[0]->Simulate();
        for (size_t f = 1; f < sheets.size(); ++f) sheets[f]->Tick();  // follows the shared run flag
        for (size_t f = 0; f < sheets.size(); ++f)
            if (buttons[f].switchOn >= 0) {
                PointerIn(*sheets[f], buttons[f].switchOn, true);
                PointerIn(*sheets[f], buttons[f].switchOn, false);
            }
        const auto record = [&](const std::string& w) {
            Record r{w, {}, {}};
            for (size_t f = 0; f < sheets.size(); ++f) {
                r.members.push_back(slotorder::SlotMembers(sheets[f]->h.view));
                r.button += std::to_string(sheets[f]->h.view.m_nState[buttons[f].symbols[0]]);
            }
            if (sc.allFiles) r.members.push_back("table " + Shared(buttons[0].name));
            got.push_back(std::move(r));
        };
        std::istringstream words(sc.acts);
        for (std::string w; words >> w;) {
            std::string act = w;
            size_t f = 0;
            if (act[0] == '2') {
                f = 1;
                act.erase(0, 1);
            }
            if (f >= sheets.size()) {
                ADD_FAILURE() << "no file for " << w;
                continue;
            }
            if (Act(*sheets[f], buttons[f], act, oneSymbol)) record(w);
        }
    }
    pausestep::ClearAllFiles();
    return got;
}

// Where the run on several symbols first leaves its one-symbol twin: the act, the file and the
// member; "" where they agree tick for tick.
std::string TwinDifference(const Schedule& sc) {
    const std::vector<Record> one = RunSchedule(sc, true), several = RunSchedule(sc, false);
    if (one.size() != several.size()) return "a different number of ticks";
    for (size_t k = 0; k < one.size(); ++k)
        for (size_t f = 0; f < one[k].members.size(); ++f) {
            if (several[k].members[f] == one[k].members[f]) continue;
            std::string why = "after act " + std::to_string(k + 1) + " of the ticks and Steps (" + one[k].where + ")";
            if (one[k].members[f].starts_with("table"))
                return why + ": " + several[k].members[f] + ", one symbol " + one[k].members[f];
            pausestep::Sheet probe(false);
            DrawSheet(probe, sc.drawing, sc.orders[f]);
            return why + ", file " + std::to_string(f + 1) + ": " +
                   pausestep::RunDifference(several[k].members[f], one[k].members[f], probe.h.view);
        }
    return "";
}

// A schedule from `seed`: the drawing, one or two open files, and acts a user could do, each
// file's pointer going down before it comes up (now and then an extra pointer-up).
Schedule Generated(std::uint32_t seed) {
    std::mt19937 r(seed);
    Schedule sc;
    sc.drawing = static_cast<Layout>(r() % 5);
    sc.allFiles = r() % 3 != 0;
    const size_t files = sc.allFiles && r() % 2 ? 2 : 1;
    sc.orders.clear();
    for (size_t f = 0; f < files; ++f) sc.orders.push_back(r() % 2 ? 0 : r() % 1000 + 1);
    const int symbols = sc.drawing == Layout::Ladder3 ? 3 : sc.drawing == Layout::Swing ? 2 : 4;
    std::vector<bool> down(files, false), paused(files, false);
    const int length = 14 + static_cast<int>(r() % 20);
    for (int k = 0; k < length; ++k) {
        const size_t f = r() % files;
        std::string w = f ? "2" : "";
        const unsigned pick = r() % 100;
        if (pick < 40) {
            const char symbol = static_cast<char>('a' + r() % static_cast<unsigned>(symbols));
            if (!down[f]) {
                w += std::string(1, symbol) + "+";
                down[f] = true;
            } else {
                w += (r() % 8 ? std::string(1, symbol) : std::string("x")) + "-";
                down[f] = r() % 10 == 0;  // now and then a second pointer-up follows
            }
        } else if (pick < 70) {
            w += "T";
        } else if (pick < 76) {
            w += "S";
        } else if (pick < 84) {
            w += paused[f] ? "G" : "P";
            paused[f] = !paused[f];
        } else if (pick < 88) {
            w += "D";
            paused[f] = true;
        } else {
            w += "REZ"[r() % 3];
        }
        sc.acts += (sc.acts.empty() ? "" : " ") + w;
    }
    // Let go and run on, so what is still held is let go in the ticks compared.
    for (size_t f = 0; f < files; ++f) {
        const std::string file = f ? "2" : "";
        if (down[f]) sc.acts += " " + file + "a-";
        if (paused[f]) sc.acts += " " + file + "G";
    }
    for (size_t f = 0; f < files; ++f) sc.acts += f ? " 2T 2T" : " T T";
    return sc;
}

}  // namespace

// Random symbols, schedules, drawings and open files: the presses, releases, ticks, Steps, Pause
// and paints of each give, slot for slot and tick for tick, what the same acts on one symbol with
// no paint give.
TEST(NamesakeClicks, GeneratedSchedulesMatchTheOneSymbolTwin) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const Schedule sc = Generated(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + Describe(sc));
        const std::string diff = TwinDifference(sc);
        EXPECT_EQ(diff, "");
        if (!diff.empty()) break;  // one schedule to read at a time
    }
}

// Rows found at the panel: a button drawn several times acts as it does on one symbol.
TEST(NamesakeClicks, PressesOnSeveralSymbolsActAsOnOne) {
    const std::vector<Schedule> rows = {
        // In A a quick click on one symbol and a press held on another, A's tick serving both,
        // the pointer up over the held symbol, A paused: B takes the let-go from its next tick.
        {Layout::Signals, true, {0, 0}, "2T T a+ a- b+ T b- P 2T 2T 2T G T 2T"},
        {Layout::Signals, true, {0, 17}, "2T T a+ a- b+ T b- 2T 2T T 2T"},
        // Paused: a quick click on one symbol and a press held on the other, both served by a
        // Step; resumed, the pointer up over the first symbol, a Step dropped by Pause: the
        // paused view holds -b0 as one symbol would, until its next tick.
        {Layout::Swing, false, {0}, "P a+ a- b+ S G a- D T G T T"},
        {Layout::Swing, true, {5}, "P a+ a- b+ S G D G a- P T G T"},
    };
    for (const Schedule& sc : rows) {
        SCOPED_TRACE(Describe(sc));
        EXPECT_EQ(TwinDifference(sc), "");
    }
}

// ---- a paint that moves nothing, with the button held in another file -------------------------

namespace {

// -S1 and -H1 of a lone button's view.
std::string LoneShown(const pausestep::Sheet& s) {
    const CZentorvikView& v = s.h.view;
    std::string out;
    for (const char* name : {"-S1", "-H1"})
        for (int i = 0; i < v.ScanCount(); ++i)
            if (v.m_strName[i] == name)
                out += std::string(out.empty() ? "" : " ") + (name + 1) + " " + std::to_string(v.m_nState[i]);
    return out;
}

}  // namespace

// A lone button -S1 and its lamp in two open files: a quick click in A while B holds -S1; after
// the A tick that serves the click, or the one that lets it go, B lets go and A is repainted,
// running or paused. The paint draws that tick's picture and leaves every slot as the tick left
// it; A's next tick lets -S1 go.
TEST(NamesakeClicks, AStillPaintReadsThePressOfAnotherFileAsTheTickDid) {
    enum class Paint { Repaint, Erase, Zoom, Paused };
    const std::vector<std::pair<Paint, const char*>> paints = {
        {Paint::Repaint, "a repaint"}, {Paint::Erase, "an uncover"}, {Paint::Zoom, "a zoom"},
        {Paint::Paused, "paused"}};
    for (const int ticks : {1, 2})
        for (const auto& [paint, name] : paints) {
            SCOPED_TRACE(std::string(name) +
                         (ticks == 1 ? ", after the tick serving the click" : ", after the tick letting it go"));
            {
                pausestep::Sheet a(true), b(false);
                const Button ba = DrawSheet(a, Layout::Lone, 0), bb = DrawSheet(b, Layout::Lone, 0);
                g_bAllFilesMode = 1;
                a.Simulate();
                b.Tick();
                PointerIn(b, bb.symbols[0], true);
                b.Tick();
                a.Tick();
                PointerIn(a, ba.symbols[0], true);
                PointerIn(a, ba.symbols[0], false);
                for (int t = 0; t < ticks; ++t) {
                    a.Tick();
                    b.Tick();
                }
                EXPECT_EQ(LoneShown(a), "S1 1 H1 1");
                const pausestep::Screen shown = a.screen;
                const std::string members = slotorder::SlotMembers(a.h.view);
                if (paint == Paint::Paused) {
                    a.h.view.OnModePause();
                    a.Flush();
                }
                PointerIn(b, bb.symbols[0], false);
                const int before = a.paints;
                switch (paint) {
                case Paint::Repaint: a.Repaint(false); break;
                case Paint::Erase:
                case Paint::Paused: a.Repaint(true); break;
                case Paint::Zoom:
                    a.Zoom(true);
                    a.Zoom(false);
                    break;
                }
                EXPECT_GT(a.paints, before);
                EXPECT_EQ(a.screen.FirstDifference(shown), "");
                EXPECT_EQ(pausestep::RunDifference(slotorder::SlotMembers(a.h.view), members, a.h.view), "");
                if (paint == Paint::Paused) {
                    a.h.view.OnModePause();
                    a.h.view.OnModeSimulate();
                    a.Flush();
                }
                a.Tick();
                EXPECT_EQ(LoneShown(a), "S1 0 H1 0");
            }
            pausestep::ClearAllFiles();
        }
}

// A press let go, then a paint of its view or of the other file's, then the next tick with no
// pointer act between: the paint brings no let-go press back. A press it brought back would
// show as a quick click in the other file that is never let go.
TEST(NamesakeClicks, AStillPaintBringsNoLetGoPressBack) {
    const std::vector<Schedule> rows = {
        {Layout::Lone, false, {0}, "T a+ T T a- R T T"},
        {Layout::Lone, true, {0, 1}, "T 2T a+ T 2T T a- R T 2T 2a+ 2a- 2T 2T T 2T"},
        {Layout::Lone, true, {0, 1}, "T 2T a+ T 2T T a- 2R T 2T 2a+ 2a- 2T 2T T 2T"},
        {Layout::Lone, true, {0, 1}, "T 2T 2a+ 2T T 2T 2a- 2E 2T T a+ a- T T 2T T 2T"},
        {Layout::Lone, true, {0, 1}, "T 2T a+ T 2T a- P R G T 2T 2a+ 2a- 2T 2T T 2T"},
        {Layout::Ladder3, true, {0, 1}, "T 2T a+ T b+ b- 2T a- 2T R 2Z T 2T 2c+ 2c- 2T 2T T 2T"},
    };
    for (const Schedule& sc : rows) {
        SCOPED_TRACE(Describe(sc));
        EXPECT_EQ(TwinDifference(sc), "");
        const std::vector<Record> run = RunSchedule(sc, false);
        ASSERT_FALSE(run.empty());
        EXPECT_EQ(run.back().button.find('1'), std::string::npos) << run.back().button;
    }
}

}  // namespace
}  // namespace zvt_families_contacts_namesake_clicks_test
