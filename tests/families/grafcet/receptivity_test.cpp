// Receptivity texts: how they are cut into tokens, and their values over a small sheet.
#include "families/grafcet/receptivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/family_harness.h"

namespace zvt_families_grafcet_receptivity_test {
namespace {

namespace {

using grafcet::CutReceptivity;
using grafcet::EvaluateReceptivity;

// The AND byte as stored.
const std::string A(1, grafcet::kAndByte);

std::vector<std::string> Tokens(const std::string& text) {
    const grafcet::ReceptivityTokens t = CutReceptivity(text);
    return {t.token.begin(), t.token.begin() + t.Used()};
}

TEST(ReceptivityCut, Tokens) {
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"(-S1 + -S2)" + A + "-K1", {"(", "-S1", "+", "-S2", ")", "*", "-K1"}},
        {"_-S1+[FP] -B2", {"_-S1", "+", "[FP]-B2"}},
        {"-S1 _-S2", {"-S1_-S2"}},  // a blank does not separate operands
        {"", {}},
        {"   ", {}},
        {"a++b", {"a", "+"}},  // the token between two operators stays empty and ends the text
        {"((a))", {"(", "(", "a", ")", ")"}},
        {"=1 ", {"=1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
        EXPECT_FALSE(CutReceptivity(c.text).overflow) << c.text;
    }
}

TEST(ReceptivityCut, MoreTokensThanTheListIsOverflowNotAWritePastIt) {
    std::string ten;  // 10 operands and 9 operators: 19 tokens
    for (int k = 0; k < 10; ++k) ten += (k ? "+a" : "a");
    EXPECT_FALSE(CutReceptivity(ten).overflow);
    EXPECT_EQ(CutReceptivity(ten).Used(), 19);
    EXPECT_FALSE(CutReceptivity(ten + "+").overflow);  // the 20th token fits, a 21st does not
    EXPECT_TRUE(CutReceptivity(ten + "+b").overflow);
    std::string many(5000, '(');  // one token per bracket
    EXPECT_TRUE(CutReceptivity(many).overflow);
    EXPECT_TRUE(CutReceptivity(std::string(3000, ')')).overflow);
}

TEST(ReceptivityCombine, LeftToRightWithNestedGroups) {
    // Values by letter: a=1, b=0, c=1, d=0.
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"a", 1},
        {"b", 0},
        {"a+b", 1},
        {"a" + A + "b", 0},
        {"a+b" + A + "d", 0},        // (a OR b) AND d: no precedence
        {"b" + A + "a+c", 1},        // (b AND a) OR c
        {"c" + A + "(a+b)", 1},
        {"d" + A + "(a+b)", 0},
        {"(a+b)" + A + "d", 0},
        {"d" + A + "(a+(b" + A + "c))", 0},  // the inner group leaves the outer AND intact
        {"c" + A + "(b+(a" + A + "d))", 0},
        {"d+(b+(a" + A + "c))", 1},
        {"a" + A + "(b+(d" + A + "c))", 0},
        {"(((a)))", 1},
        {"a)", 1},                    // a ")" without "(" adds nothing
        {"b+(a", 1},                  // an open group is its own value
        {"a+", 1},                    // a trailing operator changes nothing
    };
    for (const Case& c : cases) {
        const grafcet::ReceptivityTokens t = CutReceptivity(c.text);
        std::vector<int> values;
        for (const std::string& s : t.token) values.push_back(s == "a" || s == "c" ? 1 : 0);
        EXPECT_EQ(grafcet::CombineReceptivity(t, values), c.value) << c.text;
    }
}

class ReceptivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& row : g_nInBit)
            for (int& b : row) b = 0;
        g_nPass = 0;
        transition = h.Place(10102, 30, 30);
    }
    void TearDown() override {
        for (auto& row : g_nInBit)
            for (int& b : row) b = 0;
        grafcet::ForgetReceptivityMemory(h.view);
    }
    int Named(const std::string& name, int state, int type = 9000) {
        const int i = h.Place(type, 60 + 10 * h.view.m_nCount, 60);
        h.view.m_strName[i] = name;
        h.view.m_nState[i] = state;
        return i;
    }
    int Eval(const std::string& text, int slot = -1) {
        if (slot < 0) slot = transition;
        h.view.m_strContent[slot] = text;
        return EvaluateReceptivity(h.view, slot);
    }

    FamilyHarness h;
    int transition = 0;
};

TEST_F(ReceptivityTest, NamedStatesNegationAndUnknownNames) {
    Named("-S1", 1);
    Named("-S2", 0);
    Named("-S3", 0);
    const int k1 = Named("-K1", 1, 9000);
    Named("3", 1, 10101);  // a step's number
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"-S1 + -S2", 1},
        {"-S1 " + A + " -S2", 0},
        {"-S1 + -S2 " + A + " -S3", 0},
        {"-S3 " + A + " (-S1 + -S2)", 0},
        {"-S1 " + A + " (-S3 + -S1)", 1},
        {"_-K1", 0},
        {"_-S2", 1},
        {"_-S1 + _-S3", 1},
        {"3", 1},
        {"-X9", 0},
        {"_-X9", 0},  // a negated unknown name is no match either
        {"=1", 1},
        {"= 1", 1},
        {"=1 ", 0},
        {"", 0},
        {"(", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.text), c.value) << c.text;
    // The later of two same-named slots decides.
    Named("-K1", 0);
    EXPECT_EQ(Eval("-K1"), 0);
    h.view.m_nState[k1] = 0;
}

TEST_F(ReceptivityTest, EmptyNamesAndRemovedSlotsNeverMatch) {
    const int blank = Named("", 1);
    EXPECT_EQ(Eval(""), 0);
    EXPECT_EQ(Eval("_"), 0);
    EXPECT_EQ(Eval("[FP]"), 0);
    const int gone = Named("-S1", 1);
    h.view.m_bDeleted[gone] = 1;
    EXPECT_EQ(Eval("-S1"), 0);
    EXPECT_EQ(Eval("_-S1"), 0);
    h.view.m_nState[blank] = 0;
}

TEST_F(ReceptivityTest, TooManyTokensFromAFileIsFalse) {
    Named("a", 1);
    std::string text = "a";
    for (int k = 0; k < 12; ++k) text += "+a";
    EXPECT_EQ(Eval(text), 0);
    EXPECT_EQ(Eval("a+a+a+a+a+a+a+a+a+a"), 1);
}

TEST_F(ReceptivityTest, ActionsSensorsAndInputImages) {
    const int action = Named("-A1", 1, 10103);
    h.view.m_nNet8[action] = 1;
    EXPECT_EQ(Eval("-A1"), 1);
    h.view.m_nValue[action] = 1;  // its limit has run out
    EXPECT_EQ(Eval("-A1"), 0);
    EXPECT_EQ(Eval("_-A1"), 0);  // the negated name looks at the state only

    const int cyl = Named("-C1", 0, 10500);
    h.view.m_strText4[cyl] = "a1";
    h.view.m_nParam4[cyl] = 1;
    h.view.m_nAux2[cyl] = 1;
    EXPECT_EQ(Eval("a1"), 1);
    EXPECT_EQ(Eval("_a1"), 0);
    h.view.m_nParam4[cyl] = 0;  // a hidden label is no operand
    EXPECT_EQ(Eval("a1"), 0);

    const int motor = Named("-M1", 0, 10550);
    h.view.m_strText3[motor] = "b0";
    h.view.m_nParam3[motor] = 1;
    h.view.m_nAux1[motor] = 1;
    EXPECT_EQ(Eval("b0"), 0);  // read at pass 7 only
    g_nPass = 7;
    EXPECT_EQ(Eval("b0"), 1);
    EXPECT_EQ(Eval("_b0"), 0);

    const int in = Named("", 0, 10200);
    h.view.m_strText3[in] = "X2";
    h.view.m_nVariant[in] = 4;
    g_nInBit[4][2] = 1;
    EXPECT_EQ(Eval("X2"), 1);
    EXPECT_EQ(Eval("_X2"), 0);
    h.view.m_nVariant[in] = 123456;  // a byte outside the image reads nothing
    EXPECT_EQ(Eval("X2"), 0);
}

TEST_F(ReceptivityTest, PlcInputNamesAndTheirInverseReadTheSameModules) {
    g_nInBit[0][3] = 1;
    g_nInBit[1][5] = 1;
    EXPECT_EQ(Eval("I0.3"), 0);  // no module on the sheet
    EXPECT_EQ(Eval("_I0.3"), 0);
    const int input = Named("", 0, 10204);  // the digital input module alone
    EXPECT_EQ(Eval("I0.3"), 1);
    EXPECT_EQ(Eval("_I0.3"), 0);
    EXPECT_EQ(Eval("_I0.2"), 1);
    EXPECT_EQ(Eval("I1.5"), 1);
    EXPECT_EQ(Eval("I4"), 1);
    EXPECT_EQ(Eval("_I3"), 1);
    h.view.m_bDeleted[input] = 1;
    Named("", 0, 10203);
    EXPECT_EQ(Eval("I0.3"), 1);
    EXPECT_EQ(Eval("_I0.3"), 0);
    EXPECT_EQ(Eval("I4"), 0);  // the S7-1200 has no short names
    Named("", 0, 10205);       // the output module adds no input names
    EXPECT_EQ(Eval("_I4"), 0);
}

TEST_F(ReceptivityTest, RisingAndFallingEdgesPerOperand) {
    const int s1 = Named("-S1", 0);
    // Rising: 1 in the first evaluation that sees the level at 1.
    const int levels[] = {0, 1, 1, 0, 1};
    const int rising[] = {0, 1, 0, 0, 1};
    for (int k = 0; k < 5; ++k) {
        h.view.m_nState[s1] = levels[k];
        EXPECT_EQ(Eval("[FP]-S1"), rising[k]) << k;
    }
    // Falling: after 0, 0, 1 the next 0 gives 1 twice.
    grafcet::ForgetReceptivityMemory(h.view);
    const int flevels[] = {0, 0, 1, 0, 0, 0};
    const int falling[] = {0, 0, 0, 1, 1, 0};
    for (int k = 0; k < 6; ++k) {
        h.view.m_nState[s1] = flevels[k];
        EXPECT_EQ(Eval("[FN]-S1"), falling[k]) << k;
    }
}

TEST_F(ReceptivityTest, TwoViewsEvaluatedInTurnKeepTheirOwnNamesAndEdges) {
    // A second sheet with -S1 at another slot and in the other state; the two are read in
    // turn, so each must be answered from its own names and its own edge memory.
    FamilyHarness other;
    other.Place(9000, 200, 60);
    const int t2 = other.Place(10102, 30, 30);
    const int s1b = other.Place(9000, 100, 60);
    other.view.m_strName[s1b] = "-S1";
    other.view.m_strContent[t2] = "[FP]-S1";
    const int s1 = Named("-S1", 1);
    for (int round = 0; round < 3; ++round) {
        other.view.m_nState[s1b] = round == 1 ? 1 : 0;
        EXPECT_EQ(Eval("-S1"), 1) << round;
        EXPECT_EQ(EvaluateReceptivity(other.view, t2), round == 1 ? 1 : 0) << round;
        h.view.m_nState[s1] = round == 1 ? 0 : 1;
        EXPECT_EQ(Eval("_-S1"), round == 1 ? 1 : 0) << round;
        h.view.m_nState[s1] = 1;
    }
    grafcet::ForgetReceptivityMemory(other.view);
}

TEST_F(ReceptivityTest, EdgeMemoryIsPerTransitionAndOperandWhateverTheirNumber) {
    const int s1 = Named("-S1", 0);
    // Sixty transitions with two edge operands each: far more than any fixed table.
    std::vector<int> ts;
    for (int k = 0; k < 60; ++k) {
        const int t = h.Place(10102, 30, 100 + 10 * k);
        h.view.m_strContent[t] = "[FP]-S1 + [FP]-S1";
        ts.push_back(t);
    }
    h.view.m_nState[s1] = 1;
    for (int t : ts) EXPECT_EQ(EvaluateReceptivity(h.view, t), 1) << t;
    for (int t : ts) EXPECT_EQ(EvaluateReceptivity(h.view, t), 0) << t;
    // Only the first operand of one transition sees the level fall and rise again.
    h.view.m_nState[s1] = 0;
    h.view.m_strContent[ts[7]] = "[FP]-S1";
    EXPECT_EQ(EvaluateReceptivity(h.view, ts[7]), 0);
    h.view.m_nState[s1] = 1;
    EXPECT_EQ(EvaluateReceptivity(h.view, ts[7]), 1);
    h.view.m_strContent[ts[7]] = "[FP]-S1 + [FP]-S1";
    EXPECT_EQ(EvaluateReceptivity(h.view, ts[7]), 0);
    EXPECT_EQ(EvaluateReceptivity(h.view, ts[8]), 0);
    EXPECT_EQ(EvaluateReceptivity(h.view, 999), 0);
    EXPECT_EQ(EvaluateReceptivity(h.view, 1000), 0);
    EXPECT_EQ(EvaluateReceptivity(h.view, -1), 0);
}

TEST_F(ReceptivityTest, SharedSignalsInAllFilesMode) {
    const int j = Named("-K7", 0);
    g_strSharedName[static_cast<size_t>(j)] = "-Q4";
    g_nSharedState[static_cast<size_t>(j)] = 1;
    EXPECT_EQ(Eval("-Q4"), 0);
    g_bAllFilesMode = 1;
    EXPECT_EQ(Eval("-Q4"), 1);
    EXPECT_EQ(Eval("_-Q4"), 0);
    // A later entry of the name decides; an entry whose slot here is removed is not read.
    const int k = Named("-K8", 0);
    g_strSharedName[static_cast<size_t>(k)] = "-Q4";
    EXPECT_EQ(Eval("-Q4"), 0);
    h.view.m_bDeleted[k] = 1;
    EXPECT_EQ(Eval("-Q4"), 1);
    Named("-Q4", 0);  // a slot of this sheet after both entries decides
    EXPECT_EQ(Eval("-Q4"), 0);
    g_bAllFilesMode = 0;
    for (int i : {j, k}) {
        g_strSharedName[static_cast<size_t>(i)].clear();
        g_nSharedState[static_cast<size_t>(i)] = 0;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_receptivity_test
