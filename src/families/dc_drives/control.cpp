// The control unit of a d.c. drive: it takes over the fed state of the power part of its
// designation, closes its ready contact RA-RC and supplies '+' at V+ while that part is fed,
// ramps its output voltage towards the set voltage (m_nVariant) while its run input IN carries
// '+' and down to 0 when it does not, and sets the power part's mode to forward while the
// output is above 0. The analogue terminals +, AI and 0V are sampled and have no effect.
//
// Run-time memories: m_szTerm9 the run command (IN carries '+'), m_nValue the output in
// hundredths of a volt and m_fPosition the fraction of a hundredth the ramp has gathered,
// m_nNet9 the slot of the coupled power part.
#include <cstdio>
#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/dc_drives/dc_drives.h"
#include "families/dc_drives/drive.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

// RA, RC and IN record the net number of their wire, V+ its slot, the analogue terminals the
// net number again.
constexpr TerminalDef kContactTerms[] = {
    {"NUME,+020,+000,", "RA"}, {"NUME,+080,+000,", "RC"}, {"NUME,+125,+000,", "IN"}};
constexpr TerminalDef kSupplyTerm[] = {{"NUME,+155,+000,", "V+"}};
constexpr TerminalDef kAnalogueTerms[] = {
    {"NUME,+020,+135,", "+"}, {"NUME,+050,+135,", "AI"}, {"NUME,+080,+135,", "0V"}};
constexpr int kIn = 3;
constexpr int kSupply = 4;

constexpr Pole kReadyContact[] = {{1, 2, false}};
constexpr PoleRule kContactRule{.clash = true, .fedMark = true};

constexpr Command kFill = "POLI,-015,+015,+180,+015,+180,+135,-015,+135";
constexpr Command kContactClosed[] = {"LINE,+030,+037,+060,+030", "LINE,+030,+037,+030,+030"};
constexpr Command kContactOpen = "LINE,+030,+045,+060,+030";

constexpr Command kHousing[] = {
    "LINE,-015,+015,+180,+015", "LINE,+180,+015,+180,+135", "LINE,+180,+135,-015,+135",
    "LINE,-015,+135,-015,+015", "LINE,+015,+000,+015,+030", "LINE,+015,+030,+030,+030",
    "LINE,+075,+000,+075,+030", "LINE,+075,+030,+060,+030"};
constexpr Command kStubs[] = {"LINE,+120,+000,+120,+015", "LINE,+150,+000,+150,+015",
                              "LINE,+015,+135,+015,+150", "LINE,+045,+135,+045,+150",
                              "LINE,+075,+135,+075,+150"};
constexpr Command kPotentiometer[] = {
    "LINE,+015,+150,+015,+165", "LINE,+045,+150,+045,+157", "LINE,+075,+150,+075,+165",
    "LINE,+015,+165,+023,+165", "LINE,+067,+165,+075,+165", "LINE,+023,+157,+067,+157",
    "LINE,+067,+157,+067,+173", "LINE,+067,+173,+023,+173", "LINE,+023,+173,+023,+157",
    "POLI,+041,+150,+049,+150,+045,+158,+045,+158"};

// The value displays: captions, the boxes filled while the power part is fed, the units.
constexpr Command kSetCaption = "TEXT,+050,+060,CONS:,0";
constexpr Command kOutputCaption = "TEXT,+050,+075,TENS:,0";
constexpr Command kSpeedCaption = "TEXT,+050,+090,VELO:,0";
constexpr Command kValueBoxes[] = {"POLI,+090,+060,+120,+060,+120,+075,+090,+075",
                                   "POLI,+090,+075,+120,+075,+120,+090,+090,+090",
                                   "POLI,+090,+090,+120,+090,+120,+105,+090,+105"};
// "r.p.m.": the command holds five characters, the last dot follows in a second one.
constexpr Command kSpeedUnit[] = {"TEXT,+125,+090,r.p.m,0", "TEXT,+155,+090,.    ,0"};

// The slot of the power part coupled to the unit: the first live d.c. power part of the same
// designation in slot order, or -1. It is looked up at pass 0 of each tick and remembered in
// m_nNet9 for the other passes, as long as that slot still is such a part of that name.
int CoupledPowerPart(CZentorvikView& view, int cur) {
    const int count = view.ScanCount();
    const std::string& name = view.m_strName[cur];
    auto couples = [&](int i) {
        return dcdrive::IsPowerPart(view.m_nType[i]) && view.m_bDeleted[i] == 0 && view.m_strName[i] == name;
    };
    const int known = view.m_nNet9[cur];
    if (g_nPass != 0) {
        if (known == -1) return -1;
        if (known >= 0 && known < count && couples(known)) return known;
    }
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (couples(i)) found = i;
    view.m_nNet9[cur] = found;
    return found;
}

// One value of a display: "%3.0f V" (or the number alone where that would not fit the five
// places of the command), left-aligned at the box.
void DrawValue(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view row, double v, bool volts) {
    char text[32];
    if (v < -9999.0) v = -9999.0;
    if (v > 99999.0) v = 99999.0;
    int n = volts ? std::snprintf(text, sizeof text, "%3.0f V", v) : std::snprintf(text, sizeof text, "%4.0f ", v);
    if (n < 0 || n > 5) n = std::snprintf(text, sizeof text, "%.0f", v);
    if (n < 0) return;
    std::string_view t(text, static_cast<std::size_t>(n) < sizeof text ? static_cast<std::size_t>(n) : 0);
    // The command right-aligns in five places: pad on the right to keep the text at the box.
    char padded[6] = "     ";
    for (std::size_t i = 0; i < t.size() && i < 5; ++i) padded[i] = t[i];
    Draw(view, dc, s, x, y, symbol::TextCommandOf("+090", row, '0', std::string_view(padded, 5)));
}

// The displays of pass 7: set voltage, output voltage, speed.
void DrawDisplays(CZentorvikView& view, CDC& dc, double s, int x, int y, bool fed, double set, double output,
                  double speed) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    auto box = [&](int row) {
        if (!fed) return;
        view.m_crPen = kLightGrey;
        Draw(view, dc, s, x, y, kValueBoxes[row]);
        view.m_crPen = kBlack;
    };
    Draw(view, dc, s, x, y, kSetCaption);
    box(0);
    DrawValue(view, dc, s, x, y, "+060", set, true);
    Draw(view, dc, s, x, y, kOutputCaption);
    box(1);
    DrawValue(view, dc, s, x, y, "+075", output, true);
    Draw(view, dc, s, x, y, kSpeedCaption);
    box(2);
    DrawValue(view, dc, s, x, y, "+090", speed, false);
    DrawCommands(view, dc, s, x, y, kSpeedUnit);
}

// The parameter string of the slot drawn; the preview draws the placement default, which
// shows no potentiometer, whatever a blank slot may hold.
const std::string& ContentOf(const CZentorvikView& view) {
    static const std::string none;
    const int cur = view.m_nCur;
    return view.m_bDrawPlaced == 1 && cur >= 0 && cur < kSlotCount ? view.m_strContent[cur] : none;
}

// At pass 7, when the unit's fed state differs from what it shows: the housing filled in the
// state's colour and the ready contact drawn closed or open. Answers whether it drew them.
bool ShowFedState(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    const int cur = view.m_nCur;
    const int state = view.m_nState[cur];
    if (state == view.m_nPrevState[cur]) return false;
    view.m_nPrevState[cur] = state;
    view.m_crPen = state == 1 ? kLightGrey : kWhite;
    Draw(view, dc, s, x, y, kFill);
    view.m_crPen = kBlack;
    if (state == 1)
        DrawCommands(view, dc, s, x, y, kContactClosed);
    else
        Draw(view, dc, s, x, y, kContactOpen);
    return true;
}

// The work of one evaluating call up to the symbol; at pass 7 `shown` tells whether the fed
// state was drawn anew (ShowFedState). False when a fault stopped the simulation.
bool Evaluate(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex& ix, unsigned touched,
              bool* shown) {
    const int cur = view.m_nCur;
    // The ready contact conducts by the state of the previous call.
    const bool ready = view.m_nState[cur] == 1;
    if (!ConductPoles(view, ix, ready ? std::span<const Pole>(kReadyContact) : std::span<const Pole>{}, kContactRule))
        return false;

    const int part = CoupledPowerPart(view, cur);
    const int fed = part >= 0 && view.m_nState[part] == 1 ? 1 : 0;
    view.m_nState[cur] = fed;
    if (fed == 1) {
        if (touched & (1u << kSupply)) {
            const int w = view.m_nNet4[cur];
            if (w >= 0 && w < view.ScanCount()) {
                view.CheckPotentialConflict(view.m_szPotential[w][0], POT_DC_POS);
                if (view.m_bSimulating != 1) return false;
                if (!FeedWire(view, w, POT_DC_POS)) return false;
            }
        }
    } else if (g_nPass == 7) {
        if (part >= 0) SetLetter(view.m_szTerm9[part], dcdrive::kModeStop);
        view.m_nValue[cur] = 0;
        view.m_fPosition[cur] = 0.0f;
    }

    const dcdrive::Parameters p = dcdrive::ReadParameters(ContentOf(view));
    const bool run = TermOf(view, kIn)[cur][0] == POT_DC_POS;
    SetLetter(view.m_szTerm9[cur], run ? '1' : '0');

    // The set voltage is raised to the minimum voltage, in the slot too.
    if (view.m_nVariant[cur] < p.minVolts) view.m_nVariant[cur] = static_cast<int>(p.minVolts);
    double set = view.m_nVariant[cur];
    if (set < 0) set = 0;
    if (set > dcdrive::kMaxSetVolts) set = dcdrive::kMaxSetVolts;

    if (g_nPass != 7) return true;
    double output = 0, speed = 0;
    if (fed == 1) {
        dcdrive::RampState ramp{view.m_nValue[cur], view.m_fPosition[cur]};
        dcdrive::StepRamp(ramp, run, set, p);
        view.m_nValue[cur] = ramp.value;
        view.m_fPosition[cur] = static_cast<float>(ramp.fraction);
        output = ramp.value / 100.0;
        SetLetter(view.m_szTerm9[part], output > 0 ? dcdrive::kModeForward : dcdrive::kModeStop);
        // Without a maximum voltage the speed has no scale: it shows 0.
        if (p.maxVolts > 0 && p.maxSpeed > 0) speed = p.maxSpeed * output / p.maxVolts;
    }
    // The fill of a changed state first: the displays of the pass lie on it.
    *shown = ShowFedState(view, dc, s, x, y);
    DrawDisplays(view, dc, s, x, y, fed == 1, set, output, speed);
    return true;
}

}  // namespace

void PaintDcDriveControl(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, kContactTerms, ix);
    touched |= DrawAndSampleTerminals(view, dc, s, x, y, kSupplyTerm, ix, LinkRecord::WireSlot, kSupply);
    touched |= DrawAndSampleTerminals(view, dc, s, x, y, kAnalogueTerms, ix, LinkRecord::NetNumber, kSupply + 1);

    const bool simulating = view.m_bSimulating == 1;
    if (ix) {
        bool shown = false;
        if (!Evaluate(view, dc, s, x, y, *ix, touched, &shown)) return;
        if (g_nPass == 7 && !shown) return;
    }
    DrawCommands(view, dc, s, x, y, kHousing);
    if (!simulating) Draw(view, dc, s, x, y, kContactOpen);
    DrawCommands(view, dc, s, x, y, kStubs);
    if (ContentOf(view).starts_with('1')) DrawCommands(view, dc, s, x, y, kPotentiometer);
}
