/*
 * Checks how a type code and a style select a drawing function, and when the view calls it for a
 * slot. Probe functions stand in the table in place of real families and append their name, slot
 * and position to a shared list, which the tests then compare. The first tests use a table of
 * their own, while the dispatch tests swap probes into the shared table and must put the former
 * entries back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"

namespace zvt_engine_dispatch_test {
namespace {

namespace {

struct Seen {
    std::string family;
    int cur, x, y;
};
// Families are plain function pointers and carry no data, so the probes can report only through a
// global. It is cleared before each fixture test.
std::vector<Seen> g_seen;

// Each N yields a separate function with its own address, so tests can compare pointers as well as
// recorded names. N must stay within the four names.
template <int N>
void Named(CZentorvikView& v, CDC&, double, int x, int y) {
    static const char* const names[] = {"a", "b", "symbol", "picture"};
    g_seen.push_back({names[N], v.m_nCur, x, y});
}

TEST(FamilyTable, AddAnswersTheReplacedFamilyAndRefusesCodesOutsideTheTable) {
    FamilyTable t;
    EXPECT_EQ(t.Add(1000, Named<0>), nullptr);
    EXPECT_EQ(t.Add(1000, Named<1>), &Named<0>);
    EXPECT_EQ(t.ForSlot(1000, 0), &Named<1>);
    EXPECT_EQ(t.ForSlot(1000, -7), &Named<1>);  // styles matter only with a picture family
    // kFamilyCodeLimit is the first code past the end. At still returns an entry for such codes,
    // with a null family, so its result can be read without a range check.
    for (int code : {-1, kFamilyCodeLimit, 99999}) {
        EXPECT_EQ(t.Add(code, Named<0>), nullptr) << code;
        EXPECT_EQ(t.ForSlot(code, 0), nullptr) << code;
        EXPECT_EQ(t.At(code).family, nullptr) << code;
    }
}

TEST(FamilyTable, PictureStyleChoosesBetweenSymbolAndPicture) {
    FamilyTable t;
    t.Add(CT_LOGO, Named<2>);
    t.AddPicture(CT_LOGO, Named<3>);
    // Once a picture family is set, style 0 takes the symbol, 1 to 3 take the picture and a
    // negative style takes neither.
    struct Case {
        int style;
        FamilyFn expected;
    };
    for (const Case& c : {Case{0, Named<2>}, Case{1, Named<3>}, Case{2, Named<3>}, Case{3, Named<3>},
                          Case{-1, nullptr}})
        EXPECT_EQ(t.ForSlot(CT_LOGO, c.style), c.expected) << c.style;
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetDocument(&doc);
        g_seen.clear();
        // Add returns the function it replaces, so installing a probe and saving the former entry
        // are one step.
        for (int code : {CT_TERMINAL_ROUND, CT_TERMINAL_ROUND2, CT_PILOT_LIGHT, CT_LOGO, 10991})
            saved.push_back({code, Families().Add(code, Named<0>)});
        savedPicture = Families().AddPicture(CT_LOGO, Named<3>);
    }
    // The shared table outlives the test, so entries left as probes would reach later tests.
    void TearDown() override {
        for (auto& [code, fn] : saved) Families().Add(code, fn);
        Families().AddPicture(CT_LOGO, savedPicture);
    }
    void DispatchSlot(int type, int variant = 0) {
        // Clearing first keeps fields of the previous case out of this one. The slot to draw is
        // passed through m_nCur, not as an argument.
        view.ClearSlot(0);
        view.m_nType[0] = type;
        view.m_nVariant[0] = variant;
        view.m_nCur = 0;
        view.DispatchComponent(dc, doc.m_dZoom);
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    NullDC dc;
    std::vector<std::pair<int, FamilyFn>> saved;
    FamilyFn savedPicture = nullptr;
};

TEST_F(DispatchTest, SweepCallsAtMostOneFamilyByTypeCode) {
    struct Case {
        int type, variant, simulating;
        std::vector<std::string> families;
    };
    const std::vector<Case> cases{
        {10991, 0, 0, {"a"}},
        {CT_WIRE, 0, 0, {}},  // wires, drawing elements and unknown codes have no family
        {CT_LINE, 0, 0, {}},
        {123456, 0, 0, {}},
        {CT_TERMINAL_ROUND, 0, 0, {}},  // terminals belong to the terminal loop
        {CT_TERMINAL_ROUND2, 0, 1, {}},
        {CT_PILOT_LIGHT, 0, 0, {"a"}},  // the pilot light: in the sweeps in edit mode only
        {CT_PILOT_LIGHT, 0, 1, {}},
        {CT_LOGO, 0, 1, {"a"}},
        {CT_LOGO, 2, 1, {"picture"}},
        {CT_LOGO, -1, 1, {}},
    };
    for (const Case& c : cases) {
        g_seen.clear();
        view.m_bSimulating = c.simulating;
        DispatchSlot(c.type, c.variant);
        // The names are compared as a list, so a second call for the same slot would fail as
        // surely as a missing one.
        std::vector<std::string> got;
        for (const Seen& s : g_seen) got.push_back(s.family);
        EXPECT_EQ(got, c.families) << c.type << "/" << c.variant << "/" << c.simulating;
    }
}

TEST_F(DispatchTest, PlacedSlotIsDrawnAtItsTruncatedPositionPlusTheOffsets) {
    doc.m_dZoom = 2.5;
    doc.m_nOffsetX = 100;
    doc.m_nOffsetY = -50;
    view.m_nX[0] = 3;
    view.m_nY[0] = -3;
    view.m_nType[0] = 10991;
    view.m_nCur = 0;
    view.DispatchComponent(dc, doc.m_dZoom);
    // Stops the test here, because the lines below index the first entry.
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].x, 7 + 100);   // trunc(7.5)
    // Rounding down would give -8 and a final -58 in place of -57.
    EXPECT_EQ(g_seen[0].y, -7 - 50);   // trunc(-7.5), toward zero
    EXPECT_EQ(g_seen[0].cur, 0);
}

TEST_F(DispatchTest, SweepIndexOutsideTheTableCallsNothing) {
    // Slot 0 gets a drawable type, so an index wrongly brought back into range would show up as a
    // call.
    view.m_nType[0] = 10991;
    for (int cur : {kSlotCount, -1}) {
        view.m_nCur = cur;
        view.DispatchComponent(dc, 2.0);
    }
    EXPECT_TRUE(g_seen.empty());
}

TEST(ScaleTrunc, TruncatesTowardZeroWithinIntRange) {
    EXPECT_EQ(ScaleTrunc(3, 2.5), 7);
    EXPECT_EQ(ScaleTrunc(-3, 2.5), -7);
    // The product, 40000000000, does not fit an int, and converting such a double directly is
    // undefined in C++, so the result is held at the nearest limit.
    EXPECT_EQ(ScaleTrunc(2000000000, 20.0), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(ScaleTrunc(-2000000000, 20.0), -2147483647 - 1);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_dispatch_test
