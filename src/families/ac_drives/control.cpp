// The control unit of an a.c. drive (1056). While the power part of its designation is fed it
// supplies its "+" and "0V" terminals, closes its relay contact RA-RC, decodes the digital
// inputs into a direction and a speed source, ramps the output frequency (hundredths of a
// hertz in m_nValue) at pass 7, brakes by d.c. injection once the frequency has come to 0,
// and writes the power part's output mode.
//
// Run-time memories of the unit's own slot, besides the members the dump shows (m_szTerm9
// the direction, m_nValue the frequency, m_nNet9 the remaining braking ticks):
//   m_nAux1  the fraction of the frequency below a hundredth, so that small steps add up
//   m_nAux2  the fed state at the last pass 7 (the contact and the supply hold it for a tick)
//   m_nAux3  the power part found: its slot + 1, -1 for none, 0 not looked up yet
//   m_nAux4  the lookup tables' rebuild count when it was found
// The continuation slot right after the unit's holds the labels and terminal records of the
// bottom row; without it the bottom row is drawn with its default labels and joins nothing.
#include <cstdio>
#include <span>
#include <string_view>

#include "engine/symbol_language.h"
#include "families/ac_drives/ac_drives.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

// Top row: RA, RC and the inputs I1..I4 record the net number of their wire, "+" its slot.
constexpr TerminalDef kTopInputs[] = {{"NUME,+005,+000,", "RA"}, {"NUME,+065,+000,", "RC"},
                                      {"NUME,+125,+000,", "I1"}, {"NUME,+155,+000,", "I2"},
                                      {"NUME,+185,+000,", "I3"}, {"NUME,+215,+000,", "I4"}};
constexpr TerminalDef kTopSupply[] = {{"NUME,+245,+000,", "+"}};

// Bottom row, terminals 8..13, kept as terminals 1..6 of the continuation slot.
struct BottomTerminal {
    TerminalDef def;
    bool slotLink;  // records the wire's slot (the unit writes into it), else its net number
    int pin;        // the unit's remembered point it uses (0: none)
};
constexpr BottomTerminal kBottom[] = {{{"NUME,+005,+135,", "R+"}, true, 8}, {{"NUME,+065,+135,", "R-"}, true, 9},
                                      {{"NUME,+125,+135,", "+"}, false, 0}, {{"NUME,+155,+135,", "AI"}, false, 0},
                                      {{"NUME,+185,+135,", "0V"}, true, 0}, {{"NUME,+245,+135,", "AO"}, false, 0}};
constexpr int kBrakePlus = 1, kBrakeMinus = 2, kReference = 5;  // continuation terminals

constexpr Pole kRelay[] = {{1, 2, false}};
constexpr PoleRule kRelayRule{.clash = true, .fedMark = true};

constexpr Command kOutline[] = {"LINE,-015,+015,+255,+015", "LINE,+255,+015,+255,+135", "LINE,+255,+135,-015,+135",
                                "LINE,-015,+135,-015,+015", "LINE,+000,+000,+000,+030", "LINE,+000,+030,+015,+030",
                                "LINE,+060,+000,+060,+030", "LINE,+060,+030,+045,+030"};
constexpr Command kOpenBlade{"LINE,+015,+045,+045,+030"};
constexpr Command kClosedBlade[] = {"LINE,+015,+037,+045,+030", "LINE,+015,+037,+015,+030"};
constexpr Command kStubs[] = {"LINE,+120,+000,+120,+015", "LINE,+150,+000,+150,+015", "LINE,+180,+000,+180,+015",
                              "LINE,+210,+000,+210,+015", "LINE,+240,+000,+240,+015", "LINE,+000,+135,+000,+150",
                              "LINE,+060,+135,+060,+150", "LINE,+120,+135,+120,+150", "LINE,+150,+135,+150,+150",
                              "LINE,+180,+135,+180,+150", "LINE,+240,+135,+240,+150"};
constexpr Command kPotentiometer[] = {"LINE,+120,+150,+120,+165", "LINE,+150,+150,+150,+157",
                                      "LINE,+180,+150,+180,+165", "LINE,+120,+165,+128,+165",
                                      "LINE,+172,+165,+180,+165", "LINE,+128,+157,+172,+157",
                                      "LINE,+172,+157,+172,+173", "LINE,+172,+173,+128,+173",
                                      "LINE,+128,+173,+128,+157", "POLI,+146,+150,+154,+150,+150,+158,+150,+158"};
constexpr Command kBodyFill{"POLI,-015,+015,+255,+015,+255,+135,-015,+135"};

// The display: label, value box, value position of each row.
constexpr Command kDisplayLabels[] = {"TEXT,+080,+045,CONS:,0", "TEXT,+080,+060,FREC:,0", "TEXT,+080,+075,VELO:,0",
                                      "TEXT,+080,+090,FREN:,0"};
constexpr Command kDisplayBoxes[] = {"POLI,+120,+045,+150,+045,+150,+060,+120,+060",
                                     "POLI,+120,+060,+150,+060,+150,+075,+120,+075",
                                     "POLI,+120,+075,+150,+075,+150,+090,+120,+090",
                                     "POLI,+120,+090,+150,+090,+150,+105,+120,+105"};
constexpr Command kRpm{"TEXT,+155,+075,r.p.m,0"};
constexpr Command kBrakeOn{"TEXT,+125,+090,ON   ,0"};
constexpr Command kBrakeOff{"TEXT,+125,+090,OFF  ,0"};

// The continuation slot of the unit in `cur`, or -1 when the slot after it is not one.
int ContinuationOf(const CZentorvikView& view, int cur) {
    if (view.m_bDrawPlaced != 1 || cur < 0) return -1;
    const int next = cur + 1;
    if (next >= view.ScanCount() || next >= kSlotCount) return -1;
    if (view.m_nType[next] != CT_CONTINUATION || view.m_bDeleted[next] != 0) return -1;
    return next;
}

// Draws terminals 8..13 and, when ix is given and the continuation slot is there, samples
// them into it. Answers a mask with bit k (1..6) for each terminal a wire touched.
unsigned DrawBottomRow(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix, int cont) {
    unsigned touched = 0;
    // On a context that draws nothing only the points of the terminals matter. The row's
    // points lie on one line at x = 0, 60, 120, 150, 180, 240 symbol units, so the points of
    // R+ and R- (remembered with the unit's terminals 8 and 9) give the other four: turned by
    // the orientation, 60 symbol units along the row are 12 model units along one axis.
    const bool pointsOnly = ix && dc.DrawsNothing();
    int rowX = 0, rowY = 0, stepX = 0, stepY = 0;  // R+ and the model step per 60 symbol units
    int k = 0;
    for (const BottomTerminal& t : kBottom) {
        ++k;
        if (pointsOnly && k > 2) {
            const int along = t.def.command.f[0] - 5;  // 120, 150, 180, 240
            g_nPinModelX = rowX + stepX * along / 60;
            g_nPinModelY = rowY + stepY * along / 60;
        } else {
            Command c = t.def.command;
            if (!pointsOnly) {
                std::string_view label = t.def.ghostLabel;
                if (cont >= 0) label = view.Param(k)[cont] == 1 ? std::string_view(view.Text(k)[cont]) : " ";
                t.def.command.WithLabel(label, c);
            }
            DrawTerminalCommand(view, dc, s, x, y, t.pin, c, ix);
            if (k == 1) {
                rowX = g_nPinModelX;
                rowY = g_nPinModelY;
            } else if (k == 2) {
                stepX = g_nPinModelX - rowX;
                stepY = g_nPinModelY - rowY;
            }
        }
        if (!ix || cont < 0) continue;
        // The wires found at the point are remembered with the continuation slot's terminal.
        const std::span<const int> wires = ix->WiresAtTerminal(cont, k, g_nPinModelX, g_nPinModelY);
        if (wires.empty()) continue;
        const int w = wires.back();
        SetLetter(TermOf(view, k)[cont], view.m_szPotential[w][0]);
        NetOf(view, k)[cont] = t.slotLink ? w : view.m_nNet1[w];
        touched |= 1u << k;
    }
    return touched;
}

// Writes `letter` into wire w after the clash check against what it carries. False when the
// check stopped the simulation.
bool Supply(CZentorvikView& view, int w, char letter) {
    view.CheckPotentialConflict(view.m_szPotential[w][0], letter);
    if (view.m_bSimulating != 1) return false;
    return FeedWire(view, w, letter);
}

// The first power part (1054, 1055) of the unit's designation, remembered while the lookup
// tables are not rebuilt and the part found still bears the name; -1 when there is none.
int PowerPartOf(CZentorvikView& view, const FamilyIndex& ix, int cur) {
    const std::string& name = view.m_strName[cur];
    int known = view.m_nAux3[cur];
    if (view.m_nAux4[cur] == ix.Rebuilds()) {
        if (known == -1) return -1;
        const int p = known - 1;
        if (p >= 0 && p < view.ScanCount() && (view.m_nType[p] == CT_AC_DRIVE_1PH || view.m_nType[p] == CT_AC_DRIVE_3PH) &&
            view.m_bDeleted[p] == 0 && view.m_strName[p] == name)
            return p;
    }
    int found = -1;
    for (int i = 0, n = view.ScanCount(); i < n && found < 0; ++i)
        if ((view.m_nType[i] == CT_AC_DRIVE_1PH || view.m_nType[i] == CT_AC_DRIVE_3PH) && view.m_bDeleted[i] == 0 &&
            view.m_strName[i] == name)
            found = i;
    view.m_nAux3[cur] = found < 0 ? -1 : found + 1;
    view.m_nAux4[cur] = ix.Rebuilds();
    return found;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The set point of this call by the inputs, in whole Hz; the stored analog set point is raised
// to the minimum frequency when it lies below it (this call keeps the value read before).
int SetPoint(CZentorvikView& view, int cur, const acdrive::Parameters& p, char i3, char i4) {
    int source = -1;  // 1 analog, 2..4 a preset
    if (p.control == '0') {
        if (i3 == '0' && i4 == '0') source = 1;
        else if (i3 == '+' && i4 == '0') source = 2;
        else if (i3 == '0' && i4 == '+') source = 3;
        else if (i3 == '+' && i4 == '+') source = 4;
    } else {
        if (i4 == '0') source = 1;
        else if (i4 == '+') source = 2;
    }
    if (source < 0) return 0;
    if (source >= 2) return Clamp(p.preset[source], 0, acdrive::kMaxSetpoint);
    const int stored = view.m_nVariant[cur];
    if (stored < p.minFreq) view.m_nVariant[cur] = p.minFreq;
    return Clamp(stored, 0, acdrive::kMaxSetpoint);
}

// The direction after the inputs: two-wire control by I1 and I2; three-wire control latches
// forward or reverse by I2 or I3 with I1 closed, and stops at pass 7 when I1 opens.
char Direction(char held, const acdrive::Parameters& p, char i1, char i2, char i3) {
    if (p.control == '0') {
        if (i1 == '+' && i2 == '0') return acdrive::kForward;
        if (i1 == '0' && i2 == '+') return acdrive::kReverse;
        return acdrive::kStop;
    }
    char d = held;
    if (g_nPass == 7 && i1 == '0') d = acdrive::kStop;
    if (i1 == '+' && i2 == '+' && i3 == '0') d = acdrive::kForward;
    if (i1 == '+' && i2 == '0' && i3 == '+') d = acdrive::kReverse;
    return d == acdrive::kForward || d == acdrive::kReverse ? d : acdrive::kStop;
}

void Fill(CZentorvikView& view, CDC& dc, double s, int x, int y, const Command& c, COLORREF colour) {
    view.m_crPen = colour;
    Draw(view, dc, s, x, y, c);
    view.m_crPen = kBlack;
}

// One value of the display: "%3.0fHz" and the like, right-aligned in five places.
void Value(CZentorvikView& view, CDC& dc, double s, int x, int y, const char* fx, const char* fy, const char* format,
           double v) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    Draw(view, dc, s, x, y, symbol::TextCommandOf(fx, fy, '0', text));
}

void DrawDisplay(CZentorvikView& view, CDC& dc, double s, int x, int y, bool fed, int setpoint, double frequency,
                 double speed, bool braking) {
    if (dc.DrawsNothing()) return;
    for (int row = 0; row < 4; ++row) {
        Draw(view, dc, s, x, y, kDisplayLabels[row]);
        // Unfed, the box is white: it clears the value drawn before.
        Fill(view, dc, s, x, y, kDisplayBoxes[row], fed ? kLightGrey : kWhite);
    }
    Value(view, dc, s, x, y, "+120", "+045", "%3.0fHz", setpoint);
    Value(view, dc, s, x, y, "+120", "+060", "%3.0fHz", frequency);
    Value(view, dc, s, x, y, "+120", "+075", "%4.0f ", speed);
    Draw(view, dc, s, x, y, kRpm);
    Draw(view, dc, s, x, y, braking ? kBrakeOn : kBrakeOff);
}

// Run-time work of one call while the view simulates. False when a fault stopped it.
bool Evaluate(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex& ix, unsigned touched,
              unsigned bottom, int cont) {
    const int cur = view.m_nCur;
    const bool heldFed = view.m_nAux2[cur] == 1;

    // The relay contact, closed while fed and for the rest of the tick after the supply went.
    const bool closed = view.m_nState[cur] == 1 || heldFed;
    if (!ConductPoles(view, ix, closed ? std::span<const Pole>(kRelay) : std::span<const Pole>{}, kRelayRule))
        return false;

    const int part = PowerPartOf(view, ix, cur);
    const int state = part >= 0 && view.m_nState[part] == 1 ? 1 : 0;
    view.m_nState[cur] = state;

    if (state == 1 || heldFed) {
        if (touched & (1u << 7)) {
            const int w = NetOf(view, 7)[cur];
            const char c = view.m_szPotential[w][0];
            if (c == '1' || c == '2' || c == '3' || c == 'N' || c == '-') {
                view.ShortCircuitFault();
                return false;
            }
            if (c == 'P') {
                view.EarthLeakageFault();
                return false;
            }
            if (!FeedWire(view, w, POT_DC_POS)) return false;
        }
        if ((bottom & (1u << kReference)) && !Supply(view, NetOf(view, kReference)[cont], POT_DC_NEG)) return false;
    } else if (g_nPass == 7) {
        if (part >= 0) SetLetter(view.m_szTerm9[part], acdrive::kStop);
        view.m_nValue[cur] = 0;
        view.m_nAux1[cur] = 0;
    }

    const acdrive::Parameters p = acdrive::ReadParameters(view.m_strContent[cur]);
    const char i1 = view.m_szTerm3[cur][0], i2 = view.m_szTerm4[cur][0];
    const char i3 = view.m_szTerm5[cur][0], i4 = view.m_szTerm6[cur][0];
    const char direction = Direction(view.m_szTerm9[cur][0], p, i1, i2, i3);
    SetLetter(view.m_szTerm9[cur], direction);
    const int setpoint = SetPoint(view, cur, p, i3, i4);

    // The frequency of this call, in ten-thousandths of a hundredth of a hertz: 0 but at pass 7.
    long long exact = 0;
    if (state == 1 && g_nPass == 7) {
        const long long target = direction == acdrive::kForward   ? setpoint * 100LL
                                 : direction == acdrive::kReverse ? -setpoint * 100LL
                                                                  : 0;
        // A ramp runs at the set point's rate; with a set point of 0 at the maximum frequency's.
        const int reference = setpoint > 0 ? setpoint : Clamp(p.maxFreq, 0, acdrive::kMaxSetpoint);
        const int rampTime = direction == acdrive::kStop ? p.decel : p.accel;
        acdrive::RampToward(view.m_nValue[cur], view.m_nAux1[cur], target, reference, rampTime);
        exact = view.m_nValue[cur] * 10000LL + view.m_nAux1[cur];
    }
    const double frequency = static_cast<double>(exact) / 1e6;

    char mode = part >= 0 ? view.m_szTerm9[part][0] : acdrive::kStop;
    if (state == 1) {
        const int injectionTicks = Clamp(p.injection, 0, 99) * 4 * 3;
        if (mode == acdrive::kForward || mode == acdrive::kReverse) view.m_nNet9[cur] = injectionTicks;
        if (g_nPass == 7 && exact == 0) {
            if (p.injectionMode == '1') {
                mode = acdrive::kDcInjection;
            } else if (injectionTicks > 0 && view.m_nNet9[cur] > 0) {
                --view.m_nNet9[cur];
                mode = acdrive::kDcInjection;
            } else {
                mode = acdrive::kStop;
            }
        }
        if (exact > 0) mode = acdrive::kForward;
        if (exact < 0) mode = acdrive::kReverse;
        SetLetter(view.m_szTerm9[part], mode);
        if (mode == acdrive::kDcInjection) {
            if ((bottom & (1u << kBrakePlus)) && !Supply(view, NetOf(view, kBrakePlus)[cont], POT_DC_POS)) return false;
            if ((bottom & (1u << kBrakeMinus)) && !Supply(view, NetOf(view, kBrakeMinus)[cont], POT_DC_NEG))
                return false;
        }
    }

    if (g_nPass == 7) {
        if (state != view.m_nPrevState[cur]) {
            view.m_nPrevState[cur] = state;
            Fill(view, dc, s, x, y, kBodyFill, state == 1 ? kLightGrey : kWhite);
            if (state == 1)
                DrawCommands(view, dc, s, x, y, kClosedBlade);
            else
                Draw(view, dc, s, x, y, kOpenBlade);
        }
        const int poles = acdrive::PolePairs(p.poleClass);
        const double speed = poles > 0 ? frequency * 60.0 / poles : 0.0;
        DrawDisplay(view, dc, s, x, y, state == 1, setpoint, frequency, speed,
                    part >= 0 && view.m_szTerm9[part][0] == acdrive::kDcInjection);
        view.m_nAux2[cur] = state;
    }
    return true;
}

}  // namespace

void PaintAcDriveControl(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const int cont = ContinuationOf(view, cur);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, kTopInputs, ix);
    touched |= DrawAndSampleTerminals(view, dc, s, x, y, kTopSupply, ix, LinkRecord::WireSlot, 7);
    const unsigned bottom = DrawBottomRow(view, dc, s, x, y, ix, cont);

    if (ix && !Evaluate(view, dc, s, x, y, *ix, touched, bottom, cont)) return;

    DrawCommands(view, dc, s, x, y, kOutline);
    if (view.m_bSimulating != 1) Draw(view, dc, s, x, y, kOpenBlade);
    DrawCommands(view, dc, s, x, y, kStubs);
    const bool placed = view.m_bDrawPlaced == 1 && cur >= 0 && cur < kSlotCount;
    if (placed && view.m_strContent[cur].size() > 2 && view.m_strContent[cur][2] == '1')
        DrawCommands(view, dc, s, x, y, kPotentiometer);
}
