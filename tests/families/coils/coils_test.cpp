// Coils, pilot lights and sounders: the supply-pair test, pick-up and drop-out of each coil
// kind tick by tick with the contacts of its designation, bistable set and reset, the step
// relay's rising edges, lamp colours, the flashing cycle, lamps in series in both slot
// orders, and the sounders' beeps. An erase during a run redraws and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "../common/symbol_parts.h"
#include "circuit.h"
#include "families/coils/load.h"
#include "platform/recording_dc.h"

namespace zvt_families_coils_coils_test {
namespace {

namespace {

using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;

TEST(SupplyPair, PhasesAgainstNeutralOrEachOtherAndTheDcPoles) {
    const char* on[] = {"1N", "2N", "3N", "N1", "N2", "N3", "12", "21", "13", "31", "23", "32", "+-", "-+"};
    for (const char* p : on) EXPECT_TRUE(coils::Energises(p[0], p[1])) << p;
    const char* off[] = {"11", "NN", "1P", "P1", "1+", "-1", "RN", "1Z", "1A", "10", "++", "N+", "WF"};
    for (const char* p : off) EXPECT_FALSE(coils::Energises(p[0], p[1])) << p;
    EXPECT_FALSE(coils::Energises(coils::kNoLetter, 'N'));
}

// A coil of `type` named -K1 at (40, 40), A1 fed through switch -S (slot returned in sw), A2
// on N; an NO contact -K1 at (80, 40) between L and the wire in `out`.
int CoilWithContact(FamilyHarness& h, int type, int& sw, int& out) {
    sw = Switched(h, '1', 40, 40);
    const int coil = h.Place(type, 40, 40);
    h.view.m_strName[coil] = "-K1";
    FedBelow(h, 'N', 40, 52);
    h.Wire(80, 40, 80, 32);
    Supply(h, '1', 80, 32);
    const int contact = h.Place(7000, 80, 40);
    h.view.m_strName[contact] = "-K1";
    out = h.Wire(80, 52, 80, 60);
    return coil;
}

struct TickCase {
    int type;
    std::vector<int> supply;      // switch state before each tick
    std::vector<int> coilState;   // coil state after each tick
    std::vector<char> contactOut; // letter behind the contact after each tick
};

TEST(Coils, PickUpAndDropOutTickByTick) {
    const std::vector<TickCase> cases = {
        // Picks up at pass 7 of the first fed tick; the contact follows one tick later.
        {9000, {1, 1, 0, 0}, {1, 1, 0, 0}, {'0', '1', '1', '0'}},
        // The valve coil drives no contact.
        {9003, {1, 1, 0, 0}, {1, 1, 0, 0}, {'0', '0', '0', '0'}},
        // The step relay toggles on rising edges only: held, it stays; fed again, it drops.
        {9002, {1, 1, 1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 0, 0, 1}, {'0', '1', '1', '1', '1', '0', '0', '0'}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        FamilyHarness h;
        int sw = 0, out = 0;
        const int coil = CoilWithContact(h, c.type, sw, out);
        h.Simulate();
        for (size_t t = 0; t < c.supply.size(); ++t) {
            SCOPED_TRACE("tick " + std::to_string(t + 1));
            h.view.m_nState[sw] = c.supply[t];
            h.Tick();
            EXPECT_EQ(h.view.m_nState[coil], c.coilState[t]);
            EXPECT_EQ(h.Letter(out), c.contactOut[t]);
        }
        EXPECT_TRUE(h.Messages().empty());
    }
}

// An erase (every m_nPrevState -1) during a run redraws; it neither toggles a step relay held
// energised nor makes a held coil pick up again.
TEST(Coils, AnEraseDuringARunChangesNoState) {
    for (int type : {9000, 9002}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        int sw = 0, out = 0;
        const int coil = CoilWithContact(h, type, sw, out);
        h.Simulate();
        h.view.m_nState[sw] = 1;
        h.Tick();
        h.Tick();
        h.view.OnEraseBkgnd(h.dc);
        RecordingDC rec;
        h.view.OnTimer(1);
        h.Paint(rec);
        EXPECT_EQ(h.view.m_nState[coil], 1);
        EXPECT_EQ(h.view.m_nPrevState[coil], 1);
        EXPECT_EQ(h.Letter(out), '1');
        // The body was filled again.
        bool filled = false;
        for (const auto& r : rec.Records())
            filled |= r.geometry.rfind("polygon", 0) == 0 && r.state.find("C0C0C0") != std::string::npos;
        EXPECT_TRUE(filled);
    }
}

TEST(Coils, BistableSetsLatchesAndResetWins) {
    FamilyHarness h;
    const int set = Switched(h, '1', 37, 40, "-S1");
    const int reset = Switched(h, '1', 43, 40, "-S2");
    const int coil = h.Place(9001, 40, 40);
    h.view.m_strName[coil] = "-K1";
    FedBelow(h, 'N', 40, 52);
    h.Simulate();
    struct Step {
        int s, r, state;
    };
    for (const Step& st : {Step{1, 0, 1}, Step{0, 0, 1}, Step{0, 1, 0}, Step{0, 0, 0}, Step{1, 1, 0},
                           Step{1, 0, 1}}) {
        h.view.m_nState[set] = st.s;
        h.view.m_nState[reset] = st.r;
        h.Tick();
        EXPECT_EQ(h.view.m_nState[coil], st.state) << st.s << st.r;
        h.view.OnEraseBkgnd(h.dc);  // redraws only
    }
}

// A contact whose name differs only in case does not follow; of two coils of one name the
// later in slot order decides what the contacts see (a renamed coil takes part from the next
// paint on).
TEST(Coils, CouplingByExactDesignation) {
    FamilyHarness h;
    const int sw = Switched(h, '1', 40, 40);
    h.view.m_strName[h.Place(9000, 40, 40)] = "-K1";
    FedBelow(h, 'N', 40, 52);
    const int unfed = h.Place(9000, 60, 40);
    h.view.m_strName[unfed] = "-K2";
    const int same = h.Place(7000, 80, 40);
    h.view.m_strName[same] = "-K1";
    const int other = h.Place(7000, 100, 40);
    h.view.m_strName[other] = "-k1";
    h.Simulate();
    h.view.m_nState[sw] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[same], 1);
    EXPECT_EQ(h.view.m_nState[other], 0);
    h.view.m_strName[unfed] = "-K1";
    h.Tick();
    EXPECT_EQ(h.view.m_nState[same], 0);
}

// ---- pilot lights ----------------------------------------------------------------------------

// The brush of the last filled ellipse drawn ("" for none).
std::string LastLampFill(const RecordingDC& rec) {
    std::string fill;
    for (const auto& r : rec.Records()) {
        const size_t b = r.state.find("brush=solid,");
        if (r.geometry.rfind("ellipse", 0) == 0 && b != std::string::npos) fill = r.state.substr(b + 12, 6);
    }
    return fill;
}

struct LampCase {
    const char* code;
    char x1, x2;
    int state, dim;
    const char* fill;  // BBGGRR
};

TEST(PilotLights, ColourOfTheCodeDirectlyOrThroughAChain) {
    const LampCase cases[] = {
        {"0", '1', 'N', 1, 0, "008000"}, {"0", '+', '-', 1, 0, "008000"}, {"1", '2', '3', 1, 0, "0000FF"},
        {"2", 'N', '3', 1, 0, "00FFFF"}, {"3", '1', 'N', 1, 0, "FF0000"}, {"4", '1', 'N', 1, 0, "808080"},
        {"0", '1', '1', 0, 0, ""},       {"0", '1', '+', 0, 0, ""},       {" 0", '1', 'N', 1, 0, "008000"},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.x1 + c.x2);
        FamilyHarness h(5.0);
        const int lamp = h.Place(9008, 40, 40);
        h.view.m_strText3[lamp] = c.code;
        h.Wire(40, 40, 40, 32);
        Supply(h, c.x1, 40, 32);
        FedBelow(h, c.x2, 40, 52);
        h.Simulate();
        RecordingDC rec;
        h.view.OnTimer(1);
        h.Paint(rec);
        EXPECT_EQ(h.view.m_nState[lamp], c.state);
        EXPECT_EQ(h.view.m_nValue[lamp], c.dim);
        EXPECT_EQ(LastLampFill(rec), c.fill);
    }
}

// Two lamps in series, joined by one wire: both light in the light shade whatever their
// slot order, for neutral, every pair of phases and d.c.; the joining wire and the dot on it
// carry the chain letter.
TEST(PilotLights, LampsInSeriesLightInEitherSlotOrder) {
    struct Series {
        char top, bottom;
    };
    for (const Series& c : {Series{'1', 'N'}, Series{'N', '2'}, Series{'1', '2'}, Series{'2', '1'}, Series{'1', '3'},
                            Series{'3', '1'}, Series{'2', '3'}, Series{'3', '2'}, Series{'+', '-'}, Series{'-', '+'}}) {
        for (bool upperFirst : {true, false}) {
            SCOPED_TRACE(std::string(1, c.top) + c.bottom + (upperFirst ? " upper first" : " lower first"));
            FamilyHarness h(5.0);
            int upper = -1, lower = -1;
            if (upperFirst) upper = h.Place(9008, 40, 40);
            lower = h.Place(9008, 40, 60);
            if (!upperFirst) upper = h.Place(9008, 40, 40);
            h.view.m_strText3[upper] = "1";
            h.Wire(40, 40, 40, 32);
            Supply(h, c.top, 40, 32);
            const int joint = h.Wire(40, 52, 40, 56, 4018);
            const int rest = h.Wire(40, 56, 40, 60, 4019);
            const int dot = h.Place(4001, 40, 56);
            FedBelow(h, c.bottom, 40, 72);
            h.Simulate();
            RecordingDC rec;
            h.view.OnTimer(1);
            h.Paint(rec);
            EXPECT_EQ(h.view.m_nState[upper], 1);
            EXPECT_EQ(h.view.m_nState[lower], 1);
            EXPECT_EQ(h.view.m_nValue[upper], 1);
            EXPECT_EQ(h.view.m_nValue[lower], 1);
            // The chain letter of the phase that closed it first ('F' for d.c.).
            const char chain = h.Letter(joint);
            EXPECT_NE(std::string(c.top == '+' || c.top == '-' ? "F" : "ABC").find(chain), std::string::npos) << chain;
            EXPECT_EQ(h.Letter(rest), chain);
            EXPECT_EQ(h.Letter(dot), chain);
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

TEST(PilotLights, OneSideDeadCarriesTheDropLetter) {
    FamilyHarness h;
    const int lamp = h.Place(9008, 40, 40);
    h.Wire(40, 40, 40, 32);
    Supply(h, '2', 40, 32);
    const int a = h.Wire(40, 52, 40, 60);
    const int b = h.Wire(40, 60, 60, 60, 4009);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[lamp], 0);
    EXPECT_EQ(h.Letter(a), 'S');
    EXPECT_EQ(h.Letter(b), 'S');
}

// Fed for 14 ticks: colour in ticks 1-3, 7-10, 14; white in 4-6 and 11-13; the supply
// removed, white and the counter back at 0. An erase in the dark phase redraws it dark.
TEST(PilotLights, FlashingCycle) {
    FamilyHarness h(5.0);
    const int sw = Switched(h, '1', 40, 40);
    const int lamp = h.Place(9009, 40, 40);
    h.view.m_strText3[lamp] = "3";
    FedBelow(h, 'N', 40, 52);
    h.Simulate();
    h.view.m_nState[sw] = 1;
    const std::string shown = "CCCWWWCCCCWWWC";
    std::string fill = "FF0000";
    for (size_t t = 0; t < shown.size(); ++t) {
        RecordingDC rec;
        if (t == 4) h.view.OnEraseBkgnd(h.dc);
        h.view.OnTimer(1);
        h.Paint(rec);
        const std::string drawn = LastLampFill(rec);
        if (!drawn.empty()) fill = drawn;
        EXPECT_EQ(fill, shown[t] == 'C' ? "FF0000" : "FFFFFF") << "tick " << t + 1;
        EXPECT_EQ(h.view.m_nState[lamp], 1);
    }
    h.view.m_nState[sw] = 0;
    RecordingDC rec;
    h.view.OnTimer(1);
    h.Paint(rec);
    EXPECT_EQ(LastLampFill(rec), "FFFFFF");
    EXPECT_EQ(h.view.m_nState[lamp], 0);
    EXPECT_EQ(h.view.m_nNet1[lamp], 0);
}

// ---- sounders --------------------------------------------------------------------------------

// Fed from pass 0 on, a sounder beeps in passes 0, 2, 4 and 6; not fed by a supply pair, never.
TEST(Sounders, BeepEverySecondFedPassAndFillWhileFed) {
    for (int type : {9010, 9011, 9012, 9013}) {
        for (char bottom : {'N', 'P', '1'}) {
            SCOPED_TRACE(std::to_string(type) + " " + bottom);
            FamilyHarness h;
            const int sw = Switched(h, '1', 40, 40);
            const int s = h.Place(type, 40, 40);
            FedBelow(h, bottom, 40, 52);
            h.Simulate();
            h.view.m_nState[sw] = 1;
            const int before = services::BeepCount();
            h.Tick();
            h.Tick();
            const bool fed = bottom == 'N';
            EXPECT_EQ(services::BeepCount() - before, fed ? 8 : 0);
            EXPECT_EQ(h.view.m_nState[s], fed ? 1 : 0);
            h.view.m_nState[sw] = 0;
            h.Tick();
            EXPECT_EQ(h.view.m_nState[s], 0);
            EXPECT_EQ(h.view.m_nNet1[s], 0);
        }
    }
}

// The tick that fills a sounder's body draws its outline and its labels red, the tick that
// erases it grey: bell and buzzer, whose fill leaves the pen alone, as siren and horn.
TEST(Sounders, OutlineAndLabelsTurnWithTheFill) {
    for (int type : {9010, 9011, 9012, 9013}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        const int sw = Switched(h, '1', 40, 40);
        const int s = h.Place(type, 40, 40);
        FedBelow(h, 'N', 40, 52);
        const std::vector<SymbolPart> parts = SymbolParts(h, s, true, true);
        ASSERT_GT(parts.size(), 2u);
        h.Simulate();
        h.Tick();
        for (int fed : {1, 0}) {
            h.view.m_nState[sw] = fed;
            RecordingDC rec;
            h.view.OnTimer(1);
            h.Paint(rec);
            ASSERT_EQ(h.view.m_nState[s], fed);
            for (const SymbolPart& p : parts)
                EXPECT_EQ(LastColour(rec, p), fed ? "0000FF" : "808080") << p.where << p.text;
        }
    }
}

// ---- drawing ----------------------------------------------------------------------------------

// Every code of the folder draws in edit mode and as the preview, with the preview's
// designation and its first label, and no fill.
TEST(CoilsDrawing, EditModeAndPreviewDrawTheOutline) {
    const std::vector<Ghost> ghosts = {{9000, "-K", "A1"}, {9001, "-K", "B1"}, {9002, "-KA", "A1"}, {9003, "-EV", "A1"},
                            {9008, "-H", "X1"}, {9009, "-H", "X2"}, {9010, "-H", "X1"}, {9011, "-H", "X1"},
                            {9012, "-H", "X1"}, {9013, "-H", "X2"}};
    ExpectPlacedAndPreview(ghosts, true);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_coils_coils_test
