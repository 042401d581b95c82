// The suction cup (10507): a vacuum gripping circuit in one symbol. Its 3/2 valve (monostable
// or bistable) feeds an ejector; while the valve stands on side a the cup holds vacuum
// (m_nState 1), red suction arrows show under its lip, the lines turn blue and the vacuum
// switches named in m_strText3 are actuated. Side b releases the vacuum.
#include "families/pneumatic_linear/pneumatic.h"
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace pneumatic;
using fam::kBlack;
using fam::kRed;
using fam::kWhite;
using symbol::Command;

constexpr fam::FamilyTexts kTexts{"-V", {"+090", "+120", '2'}, {"-020", "+070", '2'}};

constexpr Command kArrows[] = {
    "LINE,+113,+140,+113,+150", "POLI,+113,+140,+110,+145,+116,+145,+116,+145",
    "LINE,+123,+140,+123,+150", "POLI,+123,+140,+120,+145,+126,+145,+126,+145",
    "LINE,+133,+140,+133,+150", "POLI,+133,+140,+130,+145,+136,+145,+136,+145",
    "LINE,+143,+140,+143,+150", "POLI,+143,+140,+140,+145,+146,+145,+146,+145",
    "LINE,+153,+140,+153,+150", "POLI,+153,+140,+150,+145,+156,+145,+156,+145",
    "LINE,+163,+140,+163,+150", "POLI,+163,+140,+160,+145,+166,+145,+166,+145",
    "LINE,+173,+140,+173,+150", "POLI,+173,+140,+170,+145,+176,+145,+176,+145"};

constexpr Command kGenerator[] = {"LINE,+120,+000,+165,+000", "LINE,+165,+000,+165,+030", "LINE,+165,+030,+120,+030",
                                  "LINE,+120,+030,+120,+000", "ARCO,+100,-085,+185,+010,+127,+008,+159,+008",
                                  "ARCO,+100,+020,+185,+105,+166,+000,+120,+000"};
constexpr Command kVacuumPort = "ELIP,+140,+013,+144,+017";
constexpr Command kCup[] = {"LINE,+180,+010,+190,+015", "LINE,+190,+015,+180,+020", "LINE,+180,+020,+180,+010",
                            "LINE,+120,+105,+165,+105", "LINE,+165,+105,+165,+120", "LINE,+120,+105,+120,+120",
                            "LINE,+120,+120,+165,+120", "LINE,+165,+120,+180,+135", "LINE,+180,+135,+105,+135",
                            "LINE,+105,+135,+120,+120"};
constexpr Command kLines[] = {"LINE,+015,+015,+015,+195", "LINE,+015,+015,+180,+015", "LINE,+142,+015,+142,+105"};
constexpr Command kSwitchBox[] = {"LINE,+103,+057,+122,+057", "LINE,+122,+057,+122,+075", "LINE,+103,+057,+103,+075",
                                  "LINE,+122,+075,+103,+075"};
constexpr Command kBranch = "LINE,+122,+066,+142,+066";
constexpr Command kBranchDot = "ELIP,+140,+064,+144,+068";

void FilledDot(const Call& c, const Command& dot) {
    if (!c.draws) return;
    c.dc.SelectBrush(CBrush::Solid(kBlack));
    c.Draw(c.x, c.y, dot);
    c.dc.SelectBrush(CBrush::Hollow());
}

// The vacuum switch: switched while simulating, drawn with its letter and name.
void VacuumSwitch(const Call& c) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    const bool on = c.simulating && v.m_nState[cur] == 1;
    if (c.simulating) {
        v.m_crPen = CoupleSensor(c, 3, on, true) ? kRed : kBlack;
    } else {
        v.m_crPen = c.pen;
    }
    c.Draw(c.x, c.y, kSwitchBox);
    int lx = c.x, ly = c.y;
    if (c.orientation >= 4 && c.orientation <= 7) ShiftSymbolOrigin(c.orientation, c.s, lx, ly, 39, 0);
    c.Text(lx, ly, "+096", "+059", '0', "V");
    c.Text(lx, ly, "+075", "+040", '0', v.m_strText3[cur]);
    c.Pen(kBlack);
    c.Draw(c.x, c.y, kBranch);
    FilledDot(c, kBranchDot);
}

}  // namespace

void PaintSuctionCup(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    const int cur = c.cur;
    CZentorvikView& v = view;
    fam::DrawTexts(v, dc, c.s, x, y, kTexts);
    if (c.simulating) {
        // Only the two-position valves switch the cup; a centre code leaves it at rest.
        if (ClassOf(v.m_nVariant[cur]) != ValveClass::Centre) ApplyValveRule(v, cur, c.coils);
        if (v.m_nNet1[cur] == 1) {
            v.m_crPen = kRed;
            c.Draw(x, y, kArrows);
            v.m_crPen = kBlack;
            v.m_nState[cur] = 1;
        }
        if (v.m_nNet2[cur] == 1) {
            v.m_crPen = kWhite;
            c.Draw(x, y, kArrows);
            v.m_crPen = kBlack;
            v.m_nState[cur] = 0;
        }
    } else if (c.placed) {
        v.m_fPosition[cur] = 0.0f;
        v.m_nNet1[cur] = 0;
        v.m_nNet2[cur] = 0;
        v.m_nState[cur] = 0;
    }
    c.Pen(kBlack);
    c.Draw(x, y, kGenerator);
    FilledDot(c, kVacuumPort);
    c.Draw(x, y, kCup);
    // The valve stands 65 units left of the symbol origin.
    DrawValve(
        c, Ports::Three, [&] { return ValveAt(c, -65, 0); },
        [&] {
            c.Pen(c.simulating && v.m_nState[cur] == 1 ? kPressure : kExhaust);
            c.Draw(x, y, kLines);
            c.Pen(kBlack);
        },
        [&] {
            if (c.placed && v.m_nParam3[cur] == 1) VacuumSwitch(c);
        });
}
