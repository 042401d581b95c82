/*
 * Checks how the start of a simulation numbers what is connected: wires, hoses, connection points,
 * GRAFCET bars and inlets. The tests place elements by coordinates, call OnModeSimulate and
 * compare the numbers left in m_nNet1, and in m_nNet2 for an inlet's hose. Elements that join
 * share a number from 1 up, while a connection point or inlet that touches nothing holds 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "sim_fixture.h"

namespace zvt_engine_nets_test {
namespace {

namespace {

class NetsTest : public EngineTest {
protected:
    int Net(int i) const { return s.view.m_nNet1[i]; }
    TestSheet s;
};

// The four segments of one chain, as (x, y, x2, y2): two horizontal, one vertical, one horizontal.
constexpr std::array<std::array<int, 4>, 4> kChain{{{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 20, 15}, {20, 15, 35, 15}}};

TEST_F(NetsTest, ChainGetsOneNumberWhateverTheSlotOrder) {
    // next_permutation visits all 24 orders because it starts from the sorted one. In the order 0,
    // 3, 1, 2 the second wire placed touches nothing before it, and the wires after it have to
    // bring both ends under one number.
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        TestSheet t;
        std::vector<int> slots;
        for (int k : order) slots.push_back(t.Wire(kChain[k][0], kChain[k][1], kChain[k][2], kChain[k][3]));
        // Touches no piece of the chain, so a pass that gave everything the same number would
        // fail.
        const int lone = t.Wire(100, 100, 120, 100);
        t.view.OnModeSimulate();
        std::set<int> nets;
        for (int i : slots) nets.insert(t.view.m_nNet1[i]);
        ASSERT_EQ(nets.size(), 1u) << order[0] << order[1] << order[2] << order[3];
        EXPECT_GE(*nets.begin(), 1);
        EXPECT_NE(t.view.m_nNet1[lone], *nets.begin());
        EXPECT_EQ(t.view.m_nCur, t.view.m_nCount);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(NetsTest, EndOnTheMiddleOfAWireJoinsOnlyAtAConnectionPoint) {
    for (bool dotFirst : {true, false}) {
        SCOPED_TRACE(dotFirst);
        TestSheet t;
        // One of dot and dot2 is a slot and the other stays -1; d below picks the real one. The
        // point is placed before the wires in one round and after them in the other, because slot
        // order must not decide the join.
        const int dot = dotFirst ? t.Dot(20, 0) : -1;
        const int line = t.Wire(0, 0, 40, 0);
        const int branch = t.Wire(20, 0, 20, 30);
        const int dot2 = dotFirst ? -1 : t.Dot(20, 0);
        // The same geometry at y = 100 but without a connection point, where line and branch must
        // keep different numbers.
        const int bareLine = t.Wire(0, 100, 40, 100);
        const int bareBranch = t.Wire(20, 100, 20, 130);
        t.view.OnModeSimulate();
        const int d = dotFirst ? dot : dot2;
        EXPECT_EQ(t.view.m_nNet1[line], t.view.m_nNet1[branch]);
        EXPECT_EQ(t.view.m_nNet1[d], t.view.m_nNet1[line]);
        EXPECT_NE(t.view.m_nNet1[bareLine], t.view.m_nNet1[bareBranch]);
        EXPECT_GE(t.view.m_nNet1[line], 1);
    }
}

TEST_F(NetsTest, ConnectionPointsAndRoundTerminals) {
    const int wire = s.Wire(0, 0, 40, 0);
    const int dotA = s.Dot(40, 0);
    // Lies on the same spot as dotA; the two must not get in each other's way.
    const int dotB = s.Dot(40, 0);
    const int onNothing = s.Dot(200, 200);
    // Lies at x = 10, strictly inside the wire from 0 to 40, and still takes its number.
    const int terminal = s.Dot(10, 0, 4012);
    const int other = s.Wire(0, 50, 40, 50);
    s.view.OnModeSimulate();
    EXPECT_EQ(Net(dotA), Net(wire));
    EXPECT_EQ(Net(dotB), Net(wire));
    EXPECT_EQ(Net(terminal), Net(wire));
    EXPECT_EQ(Net(onNothing), 0);
    EXPECT_NE(Net(other), Net(wire));
}

TEST_F(NetsTest, GrafcetLinksJoinTheBarTheyHangFrom) {
    const int bar = s.Add(10112, 20, 50, 60, 50);
    const int middle = s.Add(10106, 40, 50, 40, 80);  // upper end strictly inside the bar
    const int atEnd = s.Add(10106, 60, 50, 60, 80);   // upper end on the bar's end
    const int apart = s.Add(10106, 100, 50, 100, 80);
    s.view.OnModeSimulate();
    EXPECT_EQ(Net(middle), Net(bar));
    EXPECT_EQ(Net(atEnd), Net(bar));
    EXPECT_NE(Net(apart), Net(bar));
}

// An inlet holds two numbers, the wire's in m_nNet1 and the hose's in m_nNet2. For tickA the tick
// end is (43 - 3, 47 + 3) = (40, 50), which is both the end of w2 and a point on the horizontal
// hose.
TEST_F(NetsTest, InletsTakeTheNumbersOfTheirWireAndHose) {
    const int horizontalHose = s.Add(4002, 0, 50, 100, 50);
    const int verticalHose = s.Add(4002, 200, 0, 200, 100);
    const int w1 = s.Wire(10, 10, 10, 47);
    const int atOrigin = s.Add(4003, 10, 47);  // origin on the wire's second end, 3 above the hose
    const int w2 = s.Wire(40, 10, 40, 50);
    const int tickA = s.Add(4003, 43, 47);  // tick end (x - 3, y + 3) on the wire's end
    const int w3 = s.Wire(70, 10, 70, 50);
    const int tickB = s.Add(4004, 67, 47);  // tick end (x + 3, y + 3)
    const int beside = s.Add(4004, 197, 30);  // 3 left of the vertical hose
    const int loose = s.Add(4003, 400, 400);
    s.view.OnModeSimulate();
    EXPECT_EQ(Net(atOrigin), Net(w1));
    EXPECT_EQ(Net(tickA), Net(w2));
    EXPECT_EQ(Net(tickB), Net(w3));
    for (int inlet : {atOrigin, tickA, tickB}) EXPECT_EQ(s.view.m_nNet2[inlet], Net(horizontalHose)) << inlet;
    EXPECT_EQ(s.view.m_nNet2[beside], Net(verticalHose));
    // If the two hoses shared a number, the m_nNet2 checks above could not tell which hose was
    // found.
    EXPECT_NE(Net(horizontalHose), Net(verticalHose));
    EXPECT_EQ(s.view.m_nNet2[loose], 0);
    EXPECT_EQ(Net(loose), 0);
}

// A chain of hoses joined end to end is one hose: one number whatever the slot order and
// whichever way each piece was dragged; a hose apart keeps a number of its own.
TEST_F(NetsTest, HoseChainGetsOneNumberWhateverTheSlotOrderAndDragDirection) {
    constexpr std::array<std::array<int, 4>, 4> kHoses{{{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 20, 30}, {20, 30, 40, 30}}};
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        // Bit k turns piece k round: 0 turns none, 5 pieces 0 and 2, 10 pieces 1 and 3, and 15 all
        // four.
        for (unsigned backwards : {0u, 5u, 10u, 15u}) {
            TestSheet t;
            std::array<int, 4> slotOf{};
            for (int k : order) {
                const auto& h = kHoses[static_cast<size_t>(k)];
                slotOf[static_cast<size_t>(k)] = (backwards >> k & 1u) != 0 ? t.Add(4002, h[2], h[3], h[0], h[1])
                                                                         : t.Add(4002, h[0], h[1], h[2], h[3]);
            }
            const int apart = t.Add(4002, 100, 100, 140, 100);
            t.view.OnModeSimulate();
            std::set<int> nets;
            for (int slot : slotOf) nets.insert(t.view.m_nNet1[slot]);
            ASSERT_EQ(nets.size(), 1u) << order[0] << order[1] << order[2] << order[3] << " backwards " << backwards;
            EXPECT_GE(*nets.begin(), 1);
            EXPECT_NE(t.view.m_nNet1[apart], *nets.begin());
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(NetsTest, RemovedSlotsTakeNoPart) {
    const int a = s.Wire(0, 0, 10, 0);
    // Bridges the gap from 10 to 20 between a and b, which would share a number if it still
    // counted. Removal does not shift the table, so the index b stays good afterwards.
    const int removed = s.Wire(10, 0, 20, 0);
    const int b = s.Wire(20, 0, 30, 0);
    const int removedDot = s.Dot(0, 0);
    s.view.RemoveSlot(removed);
    s.view.RemoveSlot(removedDot);
    s.view.OnModeSimulate();
    EXPECT_NE(Net(a), Net(b));
    EXPECT_EQ(Net(removed), 0);
    EXPECT_EQ(Net(removedDot), 0);
}

TEST_F(NetsTest, NumbersAreRenewedAtEveryStart) {
    const int a = s.Wire(0, 0, 10, 0);
    const int b = s.Wire(50, 0, 60, 0);
    s.view.m_nNet1[a] = 77;  // as a file may store it
    s.view.OnModeSimulate();
    // The stored 77 is dropped and counting starts at 1 again, so two separate wires leave 3 as
    // the next free number.
    EXPECT_EQ(Net(a), 1);
    EXPECT_EQ(Net(b), 2);
    EXPECT_EQ(s.view.m_nNextNet, 3);
    s.view.OnModeStop();
    EXPECT_EQ(Net(a), 1);  // Stop leaves them for the wire numbers shown in edit mode
    // Moves b to 10..20, so it now starts at a's far end (10, 0); its old number 2 must give way
    // at the next start.
    s.view.m_nX[b] = 10;
    s.view.m_nX2[b] = 20;
    s.view.OnModeSimulate();
    EXPECT_EQ(Net(b), Net(a));
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_nets_test
