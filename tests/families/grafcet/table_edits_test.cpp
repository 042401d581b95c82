// The GRAFCET tables (the sequence index, the receptivities' names and labels, the actions'
// attachments) follow an edit made between two ticks of a simulating sheet: the sequence runs
// on, at the next ticks, as the edited sheet says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "../common/table_edits.h"
#include "drive.h"
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/grafcet/receptivity.h"
#include "families/grafcet/sequence_index.h"
#include "model/globals.h"
#include "rig.h"

namespace zvt_families_grafcet_table_edits_test {
namespace {

namespace {

using namespace grafcettest;

constexpr int kComponent = 10070;  // a test input: only the pointer and the actions change it
constexpr int kExchangeIn = 10200;
constexpr int kAction = 10103;

// Initial step 0 over -S1, step 1 (its continuous action drives -KM1) over -S2, whose line
// ends at output link "7"; a spare action -KM2 stands 40 units right of step 1's action;
// input link "7" stands on step 2, which leaves through -S3 onto
// output link "8", whose input link stands on the initial step. Switches -S7 (held closed by
// every case) and -S8 (open), the components -KM1 and -KM2 and an input exchange block
// reading byte 0, whose bit 0 is set and labelled "X0".
struct Sheet {
    FamilyHarness h;
    int km1, km2;
    int init, t1, s1, action, spare, t2, l3, out7, in7, s2;
    int sw1, sw2, sw7, sw8, block;

    Sheet() {
        // The components come first, so that a pasted copy of a switch is the last slot.
        Seq q{h};
        km1 = h.Place(kComponent, 200, 150);
        h.view.m_strName[km1] = "-KM1";
        km2 = h.Place(kComponent, 200, 170);
        h.view.m_strName[km2] = "-KM2";
        init = q.Step(30, 10, "0", true);
        q.Jump(kInputLink, 30, 10, "8");
        q.Link(30, 22, 30, 28);
        t1 = q.Transition(30, 28, "-S1");
        q.Link(30, 34, 30, 40);
        s1 = q.Step(30, 40, "1");
        action = h.Place(kAction, 39, 46);
        h.view.m_strName[action] = "-KM1";
        spare = h.Place(kAction, 79, 46);
        h.view.m_strName[spare] = "-KM2";
        q.Link(30, 52, 30, 58);
        t2 = q.Transition(30, 58, "-S2");
        l3 = q.Link(30, 64, 30, 70);
        out7 = q.Jump(kOutputLink, 30, 70, "7");
        in7 = q.Jump(kInputLink, 100, 10, "7");
        s2 = q.Step(100, 10, "2");
        q.Link(100, 22, 100, 28);
        q.Transition(100, 28, "-S3");
        q.Link(100, 34, 100, 40);
        q.Jump(kOutputLink, 100, 40, "8");
        sw1 = q.Switch("-S1");
        sw2 = q.Switch("-S2");
        q.Switch("-S3");
        sw7 = q.Switch("-S7");
        sw8 = q.Switch("-S8");
        block = h.Place(kExchangeIn, 200, 200);
        h.view.m_strText1[block] = "X0";
        h.view.m_nVariant[block] = 0;
    }

    std::string Active() const { return ActiveSteps(h); }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) h.Tick();
    }
};

void ClearInputImage() {
    for (auto& row : g_nInBit)
        for (int& b : row) b = 0;
}

// Each case: the sheet as built (`prepare`, before Simulate), step 1 reached by a click on -S1,
// then `before` (followed by a tick), the edit, then -S2 held closed (when `holdS2`) for three
// ticks: the steps active and the components driven then.
TEST(GrafcetTableEdits, TheSequenceFollowsEachEditAtTheNextTicks) {
    struct Case {
        const char* edit;
        std::function<void(Sheet&)> prepare, before, make;
        bool holdS2;
        const char* active;
        int km1, km2;
    };
    using tableedit::DialogOk;
    const std::vector<Case> cases = {
        {"no edit", nullptr, nullptr, nullptr, true, "2", 0, 0},
        {"no edit, -S2 open", nullptr, nullptr, nullptr, false, "1", 1, 0},
        // The receptivities' names: a switch renamed away from its transition no longer
        // closes it.
        {"rename a switch", nullptr, nullptr, [](Sheet& s) { tableedit::Rename(s.h, s.sw2, "-S9"); }, true, "1", 1, 0},
        // A pasted copy is the later slot of the name: it decides, and it works.
        {"paste a switch", nullptr, nullptr,
         [](Sheet& s) {
             const int copy = tableedit::Paste(s.h, {s.km1, s.sw2}) + 1;
             ASSERT_EQ(s.h.view.m_strName[copy], "-S2");
             s.h.view.m_nState[copy] = 1;
         },
         false, "2", 0, 0},
        {"paste a switch, its copy open", nullptr, nullptr,
         [](Sheet& s) { tableedit::Paste(s.h, {s.km1, s.sw2}); }, true, "1", 1, 0},
        // Undo takes the open copy away: the switch it hid decides again.
        {"undo a pasted switch", nullptr, [](Sheet& s) { tableedit::Paste(s.h, {s.km1, s.sw2}); },
         [](Sheet& s) { tableedit::Undo(s.h); }, true, "2", 0, 0},
        // The labels: the block's bit named as the receptivity asks through its dialog.
        {"dialog's OK on a bit name", [](Sheet& s) { s.h.view.m_strContent[s.t2] = "X1"; }, nullptr,
         [](Sheet& s) { DialogOk(s.h, s.block, [] { g_strEditText1 = "X1"; }); }, false, "2", 0, 0},
        // The attachments: a renamed action drives the components of its new name; a step moved
        // to an action's terminal makes it follow the step; a condition changed through the
        // dialog is read at once.
        {"rename the action", nullptr, nullptr, [](Sheet& s) { tableedit::Rename(s.h, s.action, "-KM2"); }, false,
         "1", 1, 1},
        {"move a step under an action", nullptr, nullptr, [](Sheet& s) { tableedit::Move(s.h, s.s1, 40, 0); },
         false, "1", 1, 1},
        {"dialog's OK on the action's condition", [](Sheet& s) { s.h.view.m_strContent[s.action] = "-S8"; },
         nullptr, [](Sheet& s) { DialogOk(s.h, s.action, [] { g_strEditContent = "-S7"; }); }, false, "1", 1, 0},
        // The sequence index: a jump renamed, a line cut, a transition moved off its line.
        {"rename the input link", nullptr, nullptr, [](Sheet& s) { tableedit::Rename(s.h, s.in7, "9"); }, true, "",
         0, 0},
        {"delete a line", nullptr, nullptr, [](Sheet& s) { tableedit::Delete(s.h, {s.l3}); }, true, "", 0, 0},
        {"move a transition", nullptr, nullptr, [](Sheet& s) { tableedit::Move(s.h, s.t2, 20, 0); }, true, "1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ClearInputImage();
        Sheet s;
        if (c.prepare) c.prepare(s);
        s.h.Simulate();
        g_nInBit[0][0] = 1;
        s.h.view.m_nState[s.sw7] = 1;
        s.Ticks(1);
        s.h.view.m_nState[s.sw1] = 1;
        s.Ticks(1);
        s.h.view.m_nState[s.sw1] = 0;
        s.Ticks(2);
        ASSERT_EQ(s.Active(), "1");
        if (c.before) {
            c.before(s);
            s.Ticks(1);
        }
        const unsigned names = grafcet::NameTableVersion(s.h.view);
        const int rebuilds = grafcet::SequenceIndex::Of(s.h.view).Rebuilds();

        if (c.make) c.make(s);
        if (c.holdS2) s.h.view.m_nState[s.sw2] = 1;
        s.Ticks(3);
        EXPECT_EQ(s.h.view.m_bSimulating, 1);
        EXPECT_EQ(s.Active(), c.active);
        EXPECT_EQ(s.h.view.m_nState[s.km1], c.km1);
        EXPECT_EQ(s.h.view.m_nState[s.km2], c.km2);

        // The tables were remade for the edit, once; quiet ticks keep them.
        const unsigned namesAfter = grafcet::NameTableVersion(s.h.view);
        const int rebuildsAfter = grafcet::SequenceIndex::Of(s.h.view).Rebuilds();
        if (!c.make) {
            EXPECT_EQ(namesAfter, names);
            EXPECT_EQ(rebuildsAfter, rebuilds);
        } else {
            EXPECT_NE(namesAfter, names);
            EXPECT_EQ(rebuildsAfter, rebuilds + 1);
        }
        s.Ticks(2);
        EXPECT_EQ(grafcet::NameTableVersion(s.h.view), namesAfter);
        EXPECT_EQ(grafcet::SequenceIndex::Of(s.h.view).Rebuilds(), rebuildsAfter);
    }
    ClearInputImage();
}

// Every live step, transition, link line and bar: its slot, state, letter and value.
std::string Marking(const FamilyHarness& h) {
    std::string s;
    for (int i = 0; i < h.view.m_nCount; ++i) {
        const int t = h.view.m_nType[i];
        if (h.view.m_bDeleted[i] != 0 || t < kInitial || t > kBar) continue;
        s += std::to_string(i) + ":" + std::to_string(h.view.m_nState[i]) + h.Letter(i) +
             std::to_string(h.view.m_nValue[i]) + " ";
    }
    return s;
}

// The lookup tables made again from the slot table now, as if it had changed.
void RebuildTables(FamilyHarness& h) {
    if (h.view.m_pFamilyIndex) h.view.m_pFamilyIndex->Invalidate();
    FamilyIndex::Checked(h.view);
    grafcet::SequenceIndex::Of(h.view);
}

// An edit while the chart runs leaves the marking on the elements that still stand, and the
// marking is the same whether the tables were made again after every edit or once, at the next
// tick. The hand-drawn parallel whose branch transitions stand on the convergence bar: step 2
// is cut away before -S1 clears, so the token the divergence bar gives its branch waits on the
// line step 2 stood under (through a right press on -S3, -S1 pressed, a tick, a redo and the
// ticks after); then that line is cut away too, and takes its token with it.
TEST(GrafcetTableEdits, AnEditDuringARunLeavesTheMarkingWhereItWas) {
    auto tokensOnLines = [](const FamilyHarness& h) {
        int n = 0;
        for (int i = 0; i < h.view.m_nCount; ++i)
            n += h.view.m_bDeleted[i] == 0 && (h.view.m_nType[i] == kLink || h.view.m_nType[i] == kBar) && h.Letter(i) == 'N';
        return n;
    };
    std::vector<std::string> seen[2];
    for (const bool rebuildEach : {false, true}) {
        SCOPED_TRACE(rebuildEach ? "tables made again after every edit" : "tables kept until the tick");
        FamilyHarness h;
        LoadFixtureFile(h, "grafcet_hand_parallel_standing.cad", 3.0);
        const int step2 = h.view.FindByName("2");
        int line = -1, s3 = -1;
        for (int i = 0; i < h.view.m_nCount; ++i) {
            if (h.view.m_nType[i] == kLink && h.view.m_nX[i] == 70 && h.view.m_nY[i] == 34) line = i;
            if (h.view.m_nType[i] == kTransition && h.view.m_strContent[i] == "-S3") s3 = i;
        }
        ASSERT_GE(step2, 0);
        ASSERT_GE(line, 0);
        ASSERT_GE(s3, 0);
        auto edited = [&] {
            if (rebuildEach) RebuildTables(h);
        };
        auto tick = [&] {
            h.Tick();
            seen[rebuildEach].push_back(Marking(h));
        };
        tick();
        tableedit::Delete(h, {step2});
        edited();
        h.view.OnRButtonDown(0, CPoint{3 * (h.view.m_nX[s3] + 9), 3 * (h.view.m_nY[s3] + 3)});
        edited();
        Pointer(h, "-S1", true);
        edited();
        tick();
        h.view.m_bEditEnabled = 1;
        h.view.OnEditRedo();
        edited();
        for (int k = 0; k < 2; ++k) {
            tick();
            EXPECT_EQ(ActiveSteps(h), "1");
            EXPECT_EQ(h.Letter(line), 'N') << "line " << line;
            EXPECT_EQ(tokensOnLines(h), 1);
        }
        tableedit::Delete(h, {line});
        edited();
        tick();
        EXPECT_EQ(ActiveSteps(h), "1");
        EXPECT_EQ(tokensOnLines(h), 0);
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// What the edits made between two ticks leave alone of the marking the first tick left: every
// step, macro step and input or output link that stands before and after them keeps its state,
// and a line that stands keeps the token of its holder (the step, macro step, input link or
// transition its state names) while the holder stands and is still a source of the line's
// junction. Checked at the first sweep of the next tick's paint, once the charts have taken
// the edits in and before they evolve. A fault that lost the marking when the tables are made
// again would lose it as well whether they were made after every edit or once, at the tick,
// where the comparison of the two cannot see it.
class MarkingLeftAlone {
public:
    explicit MarkingLeftAlone(FamilyHarness& h) : h_(h), saved_(GetSimulationHooks()) {
        // After the charts' own hook: the marking as the edited sheet shows it.
        GetSimulationHooks().beforeSweep.rest.push_back([this](CZentorvikView& v) {
            if (&v == &h_.view && g_nPass == 0 && taken_) Check();
        });
    }
    ~MarkingLeftAlone() { GetSimulationHooks() = saved_; }
    MarkingLeftAlone(const MarkingLeftAlone&) = delete;
    MarkingLeftAlone& operator=(const MarkingLeftAlone&) = delete;

    // The marking a tick left, per live slot.
    void Take() {
        const CZentorvikView& v = h_.view;
        type_.assign(static_cast<size_t>(v.m_nCount), 0);
        state_.assign(type_.size(), 0);
        letter_.assign(type_.size(), '\0');
        for (int i = 0; i < v.m_nCount; ++i) {
            if (v.m_bDeleted[i] != 0) continue;
            type_[static_cast<size_t>(i)] = v.m_nType[i];
            state_[static_cast<size_t>(i)] = v.m_nState[i];
            letter_[static_cast<size_t>(i)] = h_.Letter(i);
        }
        taken_ = true;
    }
    int Checks() const { return checks_; }

private:
    // Slot i held its element when the marking was taken and holds it still.
    bool Stands(int i) const {
        const CZentorvikView& v = h_.view;
        return i >= 0 && static_cast<size_t>(i) < type_.size() && i < v.m_nCount && v.m_bDeleted[i] == 0 &&
               type_[static_cast<size_t>(i)] != 0 && v.m_nType[i] == type_[static_cast<size_t>(i)];
    }
    void Check() {
        taken_ = false;
        ++checks_;
        const CZentorvikView& v = h_.view;
        const grafcet::SequenceIndex& ix = grafcet::SequenceIndex::Of(h_.view);
        for (int i = 0; static_cast<size_t>(i) < type_.size(); ++i) {
            if (!Stands(i)) continue;
            const int t = v.m_nType[i];
            const int state = state_[static_cast<size_t>(i)];
            if (t == kInitial || t == kStep || t == kMacro || t == kInputLink || t == kOutputLink) {
                EXPECT_EQ(v.m_nState[i], state) << "the state of slot " << i;
            }
            if (t == kLink && letter_[static_cast<size_t>(i)] == 'N' && Stands(state) &&
                ix.Bottom(state) == ix.LineJunction(i)) {
                EXPECT_EQ(h_.Letter(i), 'N') << "line " << i << " lost the token of slot " << state;
            }
        }
    }

    FamilyHarness& h_;
    const SimulationHooks saved_;
    bool taken_ = false;
    int checks_ = 0;
    std::vector<int> type_, state_;
    std::vector<char> letter_;
};

// The same for edits made at random between the ticks of charts that run: cuts of chart
// elements, undo and redo, between clicks on the switches and push buttons. Made again after
// every edit or kept until the next tick checks them, the tables give the same marking at
// every tick, and the edits leave the marking of what they leave alone where it was.
TEST(GrafcetTableEdits, RandomEditsGiveTheSameMarkingWhenTheTablesAreMadeAgain) {
    const char* const files[] = {"grafcet_hand_parallel_standing.cad", "grafcet_and_hanging_transition.cad",
                                 "grafcet_and_nested_parallel.cad", "grafcet_and_tools_parallel.cad",
                                 "grafcet_links_standing.cad", "grafcet_macro_lines.cad"};
    auto run = [](const char* file, unsigned seed, bool rebuildEach) {
        std::vector<std::string> seen;
        FamilyHarness h;
        LoadFixtureFile(h, file, 3.0);
        MarkingLeftAlone leftAlone(h);
        std::mt19937 rng(seed);
        auto pick = [&rng](const std::vector<int>& from) { return from[rng() % from.size()]; };
        for (int op = 0; op < 40; ++op) {
            CZentorvikView& v = h.view;
            std::vector<int> chart, devices;
            for (int i = 0; i < v.m_nCount; ++i) {
                if (v.m_bDeleted[i] != 0) continue;
                if (v.m_nType[i] >= kInitial && v.m_nType[i] <= kBar) chart.push_back(i);
                if (v.m_nType[i] == kSwitch || v.m_nType[i] == kButton) devices.push_back(i);
            }
            const unsigned r = rng() % 10;
            bool edit = true;
            if (r < 4) {
                h.Tick();
                leftAlone.Take();
                seen.push_back(Marking(h));
                edit = false;
            } else if (r < 7 && !devices.empty()) {
                const std::string name = v.m_strName[pick(devices)];
                Pointer(h, name, true);
                Pointer(h, name, false);
                edit = false;
            } else if (r < 8 && !chart.empty()) {
                tableedit::Delete(h, {pick(chart)});
            } else if (r < 9) {
                v.m_bEditEnabled = 1;
                g_bComponentPicked = 0;
                v.OnEditUndo();
            } else {
                v.m_bEditEnabled = 1;
                g_bComponentPicked = 0;
                v.OnEditRedo();
            }
            if (edit && rebuildEach) RebuildTables(h);
        }
        EXPECT_GT(leftAlone.Checks(), 0) << "no tick's paint was checked";
        return seen;
    };
    for (const char* file : files)
        for (unsigned seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << file << ", seed " << seed);
            EXPECT_EQ(run(file, seed, false), run(file, seed, true));
            if (testing::Test::HasFailure()) return;
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_table_edits_test
