// A chart means the same however its connections are drawn and in whatever slot order its
// elements were placed: the AND divergence and convergence drawn with steps on the bars or
// joined by link lines, transitions right under their steps, an edge that rises as its step
// arrives, a branch under a transition true from the start, and paints that no tick asked for.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../common/slot_order.h"
#include "drawings.h"
#include "drive.h"
#include "platform/null_dc.h"

namespace zvt_families_grafcet_drawings_test {
namespace {

namespace {

using namespace grafcettest;

// The orders a sheet of `count` slots is driven in: as built, reversed, and `shuffles` seeded
// shuffles.
std::vector<std::vector<int>> Orders(int count, int shuffles, unsigned seed = 40) {
    std::vector<std::vector<int>> orders;
    std::vector<int> built(static_cast<size_t>(count));
    std::iota(built.begin(), built.end(), 0);
    orders.push_back(built);
    orders.push_back(slotorder::Reversed(count));
    std::mt19937 rng(seed);
    for (int k = 0; k < shuffles; ++k) {
        std::shuffle(built.begin(), built.end(), rng);
        orders.push_back(built);
    }
    return orders;
}

// The number of slots `build` makes.
int SlotCount(const Builder& build) {
    FamilyHarness probe;
    build(probe);
    return probe.view.m_nCount;
}

// Builds the sheet, lays it out in each order and drives it.
void DriveInOrders(const Builder& build, const std::vector<Tick>& ticks, int shuffles = 3, unsigned seed = 40,
                   const std::function<void(FamilyHarness&, const Tick&)>& each = {}) {
    int n = 0;
    for (const std::vector<int>& order : Orders(SlotCount(build), shuffles, seed)) {
        SCOPED_TRACE(testing::Message() << "order " << n++);
        FamilyHarness h;
        build(h);
        slotorder::Permute(h.view, order);
        Drive(h, ticks, each);
        if (testing::Test::HasFailure()) return;
    }
}

// ---- the AND divergence and convergence, drawn every way ---------------------------------------------

TEST(GrafcetDrawings, ParallelLoopMeansTheSameHoweverDrawn) {
    using C = ParallelDrawing;
    for (const bool lineToBar : {false, true})
        for (const bool linesUnder : {false, true})
            for (const C::Convergence conv : {C::Standing, C::LinesToEnds, C::BarPastLines})
                for (const bool step3 : {true, false}) {
                    SCOPED_TRACE(testing::Message() << "line to bar " << lineToBar << ", lines under " << linesUnder
                                                    << ", convergence " << conv << ", step 3 " << step3);
                    C d;
                    d.lineToDivergence = lineToBar;
                    d.linesUnderDivergence = linesUnder;
                    d.convergence = conv;
                    d.step3 = step3;
                    const Builder build = [d](FamilyHarness& h) { BuildParallelDrawing(h, d); };
                    // Every receptivity held: one clearing a tick, round and round.
                    const std::vector<Tick> held =
                        step3 ? Then({{"-S0 -SA -SC", "12"}}, Rounds({{"", "23"}, {"", "0"}, {"", "12"}}))
                              : Then({{"-S0 -SA -SC", "12"}}, Rounds({{"", "0"}, {"", "12"}}));
                    // Each switched on for a tick, the convergence waiting for its branches.
                    const std::vector<Tick> pulsed =
                        step3 ? Rounds({{"-S0", "12"}, {"-S0", "12"}, {"-SC", "12"}, {"-SC -SA", "23"}, {"-SA", "23"},
                                        {"-SC", "0"}, {"-SC", "0"}})
                              : Rounds({{"-S0", "12"}, {"-S0", "12"}, {"-SC", "0"}, {"-SC", "0"}});
                    DriveInOrders(build, held, 2);
                    DriveInOrders(build, pulsed, 2);
                }
}

// The same with every receptivity always true: the chart goes round on its own.
TEST(GrafcetDrawings, ParallelLoopWithReceptivitiesTrueFromTheStart) {
    ParallelDrawing d;
    d.lineToDivergence = d.linesUnderDivergence = true;
    d.convergence = ParallelDrawing::LinesToEnds;
    d.t0 = d.ta = d.tc = "=1";
    DriveInOrders([d](FamilyHarness& h) { BuildParallelDrawing(h, d); }, Rounds({{"", "12"}, {"", "23"}, {"", "0"}}), 4);
}

// ---- transitions right under their steps ---------------------------------------------------------------

TEST(GrafcetDrawings, StackedTransitionsClearOnceATick) {
    for (const char* r : {"=1", "_-S1"}) {
        SCOPED_TRACE(r);
        DriveInOrders([r](FamilyHarness& h) { BuildStackedLoop(h, r, r, r); },
                      Rounds({{"", "1"}, {"", "2"}, {"", "0"}}), 4);
    }
    // Driven: -S1 closed holds the negated receptivities false.
    DriveInOrders([](FamilyHarness& h) { BuildStackedLoop(h, "_-S1", "_-S1", "_-S1"); },
                  {{"-S1", "0"}, {"", "0"}, {"-S1", "1"}, {"-S1", "1"}, {"-S1", "2"}});
}

// ---- edges -------------------------------------------------------------------------------------------

// -S closed and the push button feeding coil -K1 pressed before the same tick: step 1 comes,
// and the edge of -K1 clears "[FP]-K1" at the next tick, whichever side of the sequence the
// coil lies in slot order.
TEST(GrafcetDrawings, EdgeRisingAsItsStepArrivesClears) {
    for (const bool coilFirst : {true, false}) {
        SCOPED_TRACE(coilFirst ? "coil first" : "coil last");
        DriveInOrders([coilFirst](FamilyHarness& h) { BuildEdgeSequence(h, coilFirst); },
                      {{"", "0"}, {"-S v-B1", "1"}, {"", "2"}, {"^-B1", "2"}, {"", "2"}});
    }
    // An edge seen at the very tick its step arrives (a switch closed with -S) is kept for the
    // next tick; one that rose a tick before the step is gone.
    const Builder direct = [](FamilyHarness& h) {
        BuildEdgeSequence(h, false);
        Seq q{h};
        q.switches = 1;
        q.Switch("-K2");
        SetReceptivity(h, "[FP]-K1", "[FP]-K2");
    };
    DriveInOrders(direct, {{"-S -K2", "1"}, {"", "2"}});
    DriveInOrders(direct, {{"-K2", "0"}, {"-S", "1"}, {"", "1"}, {"-K2", "1"}, {"-K2", "2"}});
}

// ---- a branch under a transition true from the start -------------------------------------------------

TEST(GrafcetDrawings, ParallelBranchUnderATrueTransitionInAnyOrder) {
    DriveInOrders(
        [](FamilyHarness& h) {
            BuildParallelLoop(h);
            SetReceptivity(h, "-S0", "=1");
        },
        {{"", "12"}, {"", "12"}, {"", "12"}, {"-SA -SB", "34"}, {"", "5"}, {"-S5", "0"}, {"-S5 -SA -SB", "12"}, {"", "12"}},
        300, 7);
}

// ---- paints no tick asked for --------------------------------------------------------------------------

// Steps 1 and 2 active, -SA and -SB closed, then paints that follow no tick (an uncovered
// window, an erase, a repaint while paused, a zoom): the marking moves with the ticks only.
TEST(GrafcetDrawings, OnlyTicksMoveTheMarking) {
    int tick = 0;
    DriveInOrders(BuildParallelLoop, {{"-S0", "12"}, {"-S0", "12"}, {"", "34"}, {"", "5"}, {"", "5"}}, 3, 40,
                  [&tick](FamilyHarness& f, const Tick&) {
                      if (++tick % 5 != 2) return;
                      for (const char* name : {"-SA", "-SB"}) {
                          Pointer(f, name, true);
                          Pointer(f, name, false);
                      }
                      NullDC dc;
                      f.Paint(dc);
                      f.view.OnEraseBkgnd(f.dc);
                      f.Paint(dc);
                      f.view.OnModePause();
                      f.view.OnTimer(1);
                      f.Paint(dc);
                      f.view.OnModeSimulate();
                      f.doc.m_dZoom = 2.0;
                      f.Paint(dc);
                      f.doc.m_dZoom = 3.0;
                      EXPECT_EQ(ActiveSteps(f), "12");
                  });
}

// ---- jumps -----------------------------------------------------------------------------------------------

// The jump loop with "_-S1" and "=1": every step reached is shown active, blue, at a tick's end.
TEST(GrafcetDrawings, JumpLoopWithTrueReceptivitiesInAnyOrder) {
    DriveInOrders(
        [](FamilyHarness& h) {
            BuildJumpLoop(h);
            SetReceptivity(h, "-S1", "_-S1");
            SetReceptivity(h, "-S2", "=1");
        },
        Rounds({{"", "2"}, {"", "0"}}), 8);
}

// ---- tokens waiting where no step is ---------------------------------------------------------------

void TokenSeen(FamilyHarness& h, const Tick&) { ExpectTokenSomewhere(h); }

// The hand-drawn parallel sequence: the token of the branch that clears first waits above the
// convergence bar (on its line, or at the bar its transition stands on) until the other branch
// has cleared too; only then does -S4 lead back to step 0.
TEST(GrafcetDrawings, HandDrawnParallelWaitsAboveTheConvergence) {
    using C = HandParallel;
    for (const C::Convergence conv : {C::LinesToEnds, C::Standing, C::BarPastLines})
        for (const bool branchLines : {true, false}) {
            SCOPED_TRACE(testing::Message() << "convergence " << conv << ", branch lines " << branchLines);
            C d;
            d.convergence = conv;
            d.branchLines = branchLines;
            const Builder whole = [d](FamilyHarness& h) { BuildHandParallel(h, d); };
            for (const Builder& build : {whole, CutLinks(whole)}) {
                // Each switch closed on its own, -S4 pressed too early, then in time.
                DriveInOrders(build,
                              Rounds({{"-S1", "12"}, {"-S2", "2"}, {"-S4", "2"}, {"-S3", ""}, {"", ""}, {"-S4", "0"},
                                      {"-S2 -S3", "0"}, {"", "0"}}),
                              2, 40, TokenSeen);
                // Both branches closed together; the push buttons held down for a while.
                DriveInOrders(build,
                              Rounds({{"-S2 -S3", "0"}, {"v-S1", "12"}, {"", ""}, {"^-S1", ""}, {"v-S4", "0"}, {"", "0"},
                                      {"^-S4 -S2 -S3", "0"}}),
                              2, 40, TokenSeen);
                DriveInOrders(build,
                              Rounds({{"v-S1", "12"}, {"", "12"}, {"^-S1 -S2", "2"}, {"-S3", ""}, {"v-S4", "0"}, {"", "0"},
                                      {"^-S4 -S2 -S3", "0"}}),
                              2, 40, TokenSeen);
            }
        }
}

// Where the tokens wait: the lines under -S2 and -S3, then the bar and the line under it too;
// the same with the double bars of the branch tools in place of the plain bars (a line ending
// on a bar gives it no token).
TEST(GrafcetDrawings, WaitingTokensAreOnTheLinesUnderTheirTransitions) {
    for (const int barType : {kBar, 10104, 10105})
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(testing::Message() << (reversed ? "reversed" : "as built") << ", bars " << barType);
        FamilyHarness h;
        BuildHandParallel(h, {});
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == kBar) h.view.m_nType[i] = barType;
        if (reversed) slotorder::Permute(h.view, slotorder::Reversed(h.view.m_nCount));
        auto find = [&h](int type, int x1, int y1) {
            for (int i = 0; i < h.view.m_nCount; ++i)
                if (h.view.m_nType[i] == type && h.view.m_nX[i] == x1 && h.view.m_nY[i] == y1) return i;
            return -1;
        };
        const int lines[] = {find(kLink, 50, 64), find(kLink, 70, 64), find(barType, 50, 70), find(kLink, 60, 70)};
        std::vector<std::string> seen;
        Drive(h, {{"-S1", "12"}, {"-S2", "2"}, {"", "2"}, {"-S3", ""}, {"-S4", "0"}}, [&](FamilyHarness& f, const Tick&) {
            std::string l;
            for (int i : lines) l += i >= 0 ? f.Letter(i) : '?';
            seen.push_back(l);
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"0000", "N000", "N000", "NNNN", "0000"}));
    }
}

// Input and output links joined to their neighbours by link lines or standing right on them:
// the token goes through every one of them.
TEST(GrafcetDrawings, LinksPassTheTokenHoweverJoined) {
    for (const bool outputByLine : {false, true})
        for (const bool inputByLine : {false, true})
            for (const bool onTransition : {false, true}) {
                SCOPED_TRACE(testing::Message() << "output by line " << outputByLine << ", input by line " << inputByLine
                                                << ", input on transition " << onTransition);
                const LinkDrawing d{outputByLine, inputByLine, onTransition};
                const Builder whole = [d](FamilyHarness& h) { BuildLinkLoop(h, d); };
                for (const Builder& build : {whole, CutLinks(whole)}) {
                    DriveInOrders(build, Rounds({{"-S1", "2"}, {"-S1 -S2", ""}, {"-S2 -S3", "0"}, {"-S3", "0"}}), 2, 40,
                                  TokenSeen);
                    DriveInOrders(build, Then({{"-S1 -S2 -S3", "2"}}, Rounds({{"", ""}, {"", "0"}, {"", "2"}})), 2, 40,
                                  TokenSeen);
                }
            }
}

// A macro step whose expansion is joined by lines of any length: its entry step is the one
// nothing leads into, its exit step the one nothing leads on from.
TEST(GrafcetDrawings, MacroStepFindsItsExpansionByItsStructure) {
    const Builder whole = [](FamilyHarness& h) { BuildMacroLoop(h); };
    for (const Builder& build : {whole, CutLinks(whole)}) {
        DriveInOrders(build, Rounds({{"-S1", "5"}, {"-S1 -S2", "5"}, {"-S2 -S3", "0"}, {"-S3", "0"}}), 3, 40, TokenSeen);
        DriveInOrders(build, Then({{"-S1 -S2 -S3", "5"}}, Rounds({{"", "5"}, {"", "0"}, {"", "5"}})), 3, 40, TokenSeen);
    }
    // Macro step, entry and exit tick by tick.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as built");
        FamilyHarness h;
        MacroLoop m = BuildMacroLoop(h);
        if (reversed) {
            const std::vector<int> order = slotorder::Reversed(h.view.m_nCount);
            slotorder::Permute(h.view, order);
            for (int* slot : {&m.init, &m.macro, &m.entry, &m.exit}) *slot = slotorder::NewPlace(order, *slot);
        }
        auto states = [&] {
            return std::to_string(h.view.m_nState[m.macro]) + std::to_string(h.view.m_nState[m.entry]) +
                   std::to_string(h.view.m_nState[m.exit]) + std::to_string(h.view.m_nState[m.init]);
        };
        std::vector<std::string> seen;
        Drive(h, {{"-S1", "5"}, {"-S1 -S2", "5"}, {"-S2", ""}, {"-S3", "0"}},
              [&](FamilyHarness&, const Tick&) { seen.push_back(states()); });
        EXPECT_EQ(seen, (std::vector<std::string>{"2100", "2010", "3000", "0001"}));
    }
}

// ---- AND bars meeting jumps, choices and transitions --------------------------------------------

// A transition that holds a token no line or bar shows is drawn blue (its value is 1).
int HiddenTokens(const FamilyHarness& h) {
    int n = 0;
    for (int i = 0; i < h.view.m_nCount; ++i) n += h.view.m_nType[i] == kTransition && h.view.m_nValue[i] == 1;
    return n;
}

// A jump back into a branch's first line under a divergence bar belongs to that branch: the bar
// waits for -S alone, and -U goes back into step 1 without waiting for anything.
TEST(GrafcetDrawings, JumpBackIntoABranchUnderADivergence) {
    for (const bool standing : {false, true}) {
        SCOPED_TRACE(standing ? "steps standing on the bar" : "steps joined by lines");
        const Builder whole = [standing](FamilyHarness& h) { BuildRepeatingBranch(h, standing); };
        for (const Builder& build : {whole, CutLinks(whole)}) {
            DriveInOrders(build,
                          Rounds({{"-S", "12"}, {"-S -T", "24"}, {"-T -U", "12"}, {"-U -T", "24"}, {"-T -V", "25"},
                                  {"-V -Q", "0"}, {"-Q", "0"}}),
                          2, 40, TokenSeen);
            DriveInOrders(build, Then({{"-S -T -V -Q", "12"}}, Rounds({{"", "24"}, {"", "25"}, {"", "0"}, {"", "12"}})), 2,
                          40, TokenSeen);
        }
    }
}

// A transition hanging from a divergence bar holds its branch's token until it clears; where
// every branch begins with a transition each holds its own, and all clear in one tick.
TEST(GrafcetDrawings, TransitionsHangingFromADivergenceHoldTheirOwnTokens) {
    for (const bool lineToB2 : {false, true})
        for (const bool hanging : {false, true}) {
            SCOPED_TRACE(testing::Message() << "line to -B2 " << lineToB2 << ", -B3 hanging " << hanging);
            const Builder whole = [=](FamilyHarness& h) { BuildHangingTransition(h, lineToB2, hanging); };
            for (const Builder& build : {whole, CutLinks(whole)}) {
                if (hanging) {
                    DriveInOrders(build,
                                  Rounds({{"-B1", ""}, {"-B1 -B3", "3"}, {"-B3 -B2", "23"}, {"-B2 -B4", "4"},
                                          {"-B4 -B5", "1"}, {"-B5", "1"}}),
                                  2, 40, TokenSeen);
                    DriveInOrders(build,
                                  Then({{"-B2 -B3", "1"}},
                                       Rounds({{"-B1", ""}, {"-B1", "23"}, {"-B4", "4"}, {"-B4 -B5", "1"}, {"-B5", "1"}})),
                                  2, 40, TokenSeen);
                } else {
                    DriveInOrders(build,
                                  Rounds({{"-B1", "3"}, {"-B1 -B2", "23"}, {"-B2 -B3", "2"}, {"-B3 -B4", "4"},
                                          {"-B4 -B5", "1"}, {"-B5", "1"}}),
                                  2, 40, TokenSeen);
                    DriveInOrders(build,
                                  Then({{"-B2 -B3 -B4 -B5", "1"}}, Rounds({{"-B1", "3"}, {"-B1", "2"}, {"", "4"}, {"", "1"}})),
                                  2, 40, TokenSeen);
                }
            }
        }
}

// A choice inside a parallel branch, its convergence line running onto the convergence bar,
// is one branch of that bar; a parallel inside a choice branch, its convergence bar joined by
// a line to the choice's convergence line, enters the step under that line.
TEST(GrafcetDrawings, ChoicesAndParallelsNestedMeetTheirBars) {
    const Builder choiceIn = BuildChoiceInParallel, parallelIn = BuildParallelInChoice;
    for (const Builder& build : {choiceIn, CutLinks(choiceIn)})
        DriveInOrders(build,
                      Rounds({{"-S", "12"}, {"-S -U", "2"}, {"-U -Q", "0"}, {"-Q -S", "12"}, {"-S -V", "2"}, {"-V -Q", "0"},
                              {"-Q", "0"}}),
                      2, 40, TokenSeen);
    for (const Builder& build : {parallelIn, CutLinks(parallelIn)})
        DriveInOrders(build,
                      Rounds({{"-A", "12"}, {"-A -C", "2"}, {"-C -D", "4"}, {"-D -F", "0"}, {"-F -B", "3"}, {"-B -E", "4"},
                              {"-E -F", "0"}, {"-F", "0"}}),
                      2, 40, TokenSeen);
}

// Two sequences joined by a convergence bar lead back through a divergence bar whose lines run
// up from its ends round the sides to their initial steps, or first a little way down: lines
// that nothing but the bar can put a token on are its branches below, whichever way they leave
// it. The same with the tools' double bars.
TEST(GrafcetDrawings, LinesOnlyADivergenceFeedsAreItsBranchesBelow) {
    // ActiveSteps sorts the characters of the names: "001" is steps 0 and 10, "011" steps 1 and
    // 10, "111" steps 1 and 11.
    for (const bool linesDown : {false, true})
        for (const auto& bars : {std::pair{kBar, kBar}, std::pair{10105, 10104}}) {
            const int convergence = bars.first, divergence = bars.second;
            SCOPED_TRACE(testing::Message() << (linesDown ? "lines down first" : "lines up") << ", bars " << convergence
                                            << " and " << divergence);
            const Builder whole = [=](FamilyHarness& h) { BuildTwoStarts(h, linesDown, convergence, divergence); };
            for (const Builder& build : {whole, CutLinks(whole)}) {
                DriveInOrders(build, Rounds({{"-A", "011"}, {"-A -B", "111"}, {"-B -T", "2"}, {"-T", "001"}}), 2, 40,
                              TokenSeen);
                DriveInOrders(build, Then({{"-A -B", "111"}}, Rounds({{"-T", "2"}, {"-T", "001"}, {"", "111"}})), 2, 40,
                              TokenSeen);
            }
        }
}

// Where a waiting token is drawn: on the line under its transition, naming it, or, where no
// line is, on the transition itself.
TEST(GrafcetDrawings, WaitingTokensAreDrawnWhereTheyWait) {
    auto line = [](const FamilyHarness& h, int x1, int y1, int x2, int y2) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == kLink && h.view.m_nX[i] == x1 && h.view.m_nY[i] == y1 && h.view.m_nX2[i] == x2 &&
                h.view.m_nY2[i] == y2)
                return i;
        return -1;
    };
    auto named = [](const FamilyHarness& h, const char* receptivity) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == kTransition && h.view.m_strContent[i] == receptivity) return i;
        return -1;
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as built");
        auto build = [reversed](FamilyHarness& h, const Builder& b) {
            b(h);
            if (reversed) slotorder::Permute(h.view, slotorder::Reversed(h.view.m_nCount));
        };
        {
            // -B2 standing on the divergence bar holds its token, drawn on it; joined by a line,
            // the line carries it.
            FamilyHarness h;
            build(h, [](FamilyHarness& f) { BuildHangingTransition(f, false, false); });
            std::vector<int> seen;
            Drive(h, {{"-B1", "3"}, {"-B1 -B2", "23"}},
                  [&](FamilyHarness& f, const Tick&) { seen.push_back(f.view.m_nValue[named(f, "-B2")]); });
            EXPECT_EQ(seen, (std::vector<int>{1, 0}));
            FamilyHarness g;
            build(g, [](FamilyHarness& f) { BuildHangingTransition(f, true, false); });
            Drive(g, {{"-B1", "3"}}, [&](FamilyHarness& f, const Tick&) {
                EXPECT_EQ(f.Letter(line(f, 50, 34, 50, 40)), 'N');
                EXPECT_EQ(HiddenTokens(f), 0);
            });
        }
        {
            // The token of the alternative taken waits on the choice's convergence line, naming
            // its transition.
            FamilyHarness h;
            build(h, BuildChoiceInParallel);
            Drive(h, {{"-S", "12"}, {"-S -V", "2"}}, [&](FamilyHarness& f, const Tick& t) {
                const int l = line(f, 30, 58, 50, 58);
                EXPECT_EQ(f.Letter(l), std::string(t.hand) == "-S" ? '0' : 'N');
                EXPECT_EQ(f.view.m_nState[l], std::string(t.hand) == "-S" ? 0 : named(f, "-V"));
            });
        }
        {
            // The hand-drawn parallel with its branch transitions standing on the convergence
            // bar: the branch that arrived first shows on its transition, then the bar takes it.
            FamilyHarness h;
            build(h, Fixture("grafcet_hand_parallel_standing.cad"));
            std::vector<std::string> seen;
            Drive(h, {{"-S1", "12"}, {"-S3", "1"}, {"-S2", ""}, {"-S4", "0"}}, [&](FamilyHarness& f, const Tick&) {
                seen.push_back(std::to_string(f.view.m_nValue[named(f, "-S2")]) +
                               std::to_string(f.view.m_nValue[named(f, "-S3")]));
            });
            EXPECT_EQ(seen, (std::vector<std::string>{"00", "01", "00", "00"}));
        }
    }
}

// ---- step mode -------------------------------------------------------------------------------------

// Every Step command moves the chart once, whichever paint carries it (the timer's, an
// uncovered window's, a zoom's); paints without a pending Step move nothing, paused or not.
TEST(GrafcetDrawings, EachStepMovesTheChartOnce) {
    for (const std::vector<int>& order : Orders(SlotCount([](FamilyHarness& h) { BuildStackedLoop(h); }), 2)) {
        FamilyHarness h;
        BuildStackedLoop(h);
        slotorder::Permute(h.view, order);
        h.Simulate();
        NullDC dc;
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "0");
        h.view.OnModeStep();
        h.Paint(dc);  // an uncovered window
        EXPECT_EQ(ActiveSteps(h), "1");
        h.Paint(dc);
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "1");
        h.view.OnModeStep();
        h.view.OnTimer(1);
        h.Paint(dc);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "2");
        h.view.OnModeStep();
        h.doc.m_dZoom = 2.0;  // a zoom
        h.Paint(dc);
        h.doc.m_dZoom = 3.0;
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "0");
        h.view.OnModePause();
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "0");
        h.view.OnModeStep();  // a Step while paused
        h.Paint(dc);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "1");
        h.view.OnModeSimulate();  // resumes stepping
        h.view.OnModeStep();
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), "2");
    }
}

// ---- the fixtures of these drawings, as saved -------------------------------------------------------

TEST(GrafcetDrawings, FixturesAsSaved) {
    struct Case {
        const char* file;
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        {"grafcet_parallel_linked.cad", Then({{"-S0 -SA -SC", "12"}}, Rounds({{"", "23"}, {"", "0"}, {"", "12"}}))},
        {"grafcet_parallel_linked.cad", Rounds({{"-S0", "12"}, {"-S0", "12"}, {"-SA", "23"}, {"-SA", "23"}, {"-SC", "0"}, {"-SC", "0"}})},
        {"grafcet_parallel_bar_past.cad", Then({{"-S0 -SC", "12"}}, Rounds({{"", "0"}, {"", "12"}}))},
        {"grafcet_stacked_loop.cad", Rounds({{"", "1"}, {"", "2"}, {"", "0"}})},
        {"grafcet_edge.cad", {{"", "0"}, {"-S v-B1", "1"}, {"", "2"}, {"^-B1", "2"}}},
        {"grafcet_parallel_true.cad", {{"", "12"}, {"-SA -SB", "34"}, {"", "5"}, {"-S5", "0"}, {"-SA -SB -S5", "12"}}},
        {"grafcet_jump_true.cad", Rounds({{"", "2"}, {"", "0"}})},
        {"grafcet_hand_parallel_lines.cad", Rounds({{"-S1", "12"}, {"-S2", "2"}, {"-S3", ""}, {"-S4", "0"}, {"-S2 -S3", "0"}})},
        {"grafcet_hand_parallel_standing.cad", Rounds({{"-S1", "12"}, {"-S3", "1"}, {"-S2", ""}, {"-S4", "0"}, {"-S2 -S3", "0"}})},
        {"grafcet_hand_parallel_bar_past.cad", Rounds({{"-S2 -S3", "0"}, {"-S1", "12"}, {"", ""}, {"-S4", "0"}, {"-S2 -S3", "0"}})},
        {"grafcet_links_joined.cad", Rounds({{"-S1", "2"}, {"-S1 -S2", ""}, {"-S2 -S3", "0"}, {"-S3", "0"}})},
        {"grafcet_links_standing.cad", Then({{"-S1 -S2 -S3", "2"}}, Rounds({{"", ""}, {"", "0"}, {"", "2"}}))},
        {"grafcet_macro_lines.cad", Rounds({{"-S1", "5"}, {"-S1 -S2", "5"}, {"-S2 -S3", "0"}, {"-S3", "0"}})},
        {"grafcet_and_repeating_branch.cad",
         Rounds({{"-S", "12"}, {"-S -T", "24"}, {"-T -U", "12"}, {"-U -T", "24"}, {"-T -V", "25"}, {"-V -Q", "0"}, {"-Q", "0"}})},
        {"grafcet_and_hanging_transition.cad",
         Rounds({{"-B1", "3"}, {"-B1 -B2", "23"}, {"-B2 -B3", "2"}, {"-B3 -B4", "4"}, {"-B4 -B5", "1"}, {"-B5", "1"}})},
        {"grafcet_and_choice_in_parallel.cad", Rounds({{"-S", "12"}, {"-S -U", "2"}, {"-U -Q", "0"}, {"-Q", "0"}})},
        {"grafcet_and_parallel_in_choice.cad",
         Rounds({{"-A", "12"}, {"-A -C", "2"}, {"-C -D", "4"}, {"-D -F", "0"}, {"-F", "0"}})},
        {"grafcet_and_nested_parallel.cad", Rounds({{"-S", "123"}, {"-S -Q", "0"}, {"-Q", "0"}})},
        {"grafcet_and_tools_parallel.cad",
         Rounds({{"-S1", "12"}, {"-S2", "23"}, {"", "23"}, {"-S3", "34"}, {"", "0"}, {"", "0"}})},
        {"grafcet_and_lines_up_from_bar.cad", Rounds({{"-A", "011"}, {"-A -B", "111"}, {"-B -T", "2"}, {"-T", "001"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DriveInOrders(Fixture(c.file), c.ticks, 2);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_drawings_test
