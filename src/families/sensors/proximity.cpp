// Proximity sensors, pressure and vacuum switches: five kinds, each normally open or closed,
// two-wire or three-wire (PNP, NPN), front or side layout. One function per contact, wiring
// and layout; the kind's marks come from the slot's code (the palette tool's for the preview).
#include <span>

#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/sensors/sensors.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using sensors::Kind;
using sensors::Wiring;
using symbol::Command;
using Cmds = std::span<const Command>;

struct Layout {
    FamilyTexts texts;
    std::span<const TerminalDef> supply;  // terminals 1 and 2
    TerminalDef output;                   // terminal 3 of the three-wire codes
    Command body;
    Cmds leads, outputLead, outline, proximity, stubs, openBlade, closedBlade;
    Cmds marks[5];  // by kind
};

// ---- front layout --------------------------------------------------------------------------

constexpr TerminalDef kFrontSupply2[] = {{"NUME,+005,-000,", "1"}, {"NUME,+005,+045,", "2"}};
constexpr TerminalDef kFrontSupply3[] = {{"NUME,+005,-000,", "+"}, {"NUME,+005,+045,", "-"}};
constexpr Command kFrontLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060"};
constexpr Command kFrontOutputLead[] = {"LINE,+030,+030,+045,+030"};
constexpr Command kFrontOutline[] = {"LINE,-030,+015,+030,+015", "LINE,+030,+015,+030,+045",
                                     "LINE,+030,+045,-030,+045", "LINE,-030,+045,-030,+015"};
constexpr Command kFrontProximity[] = {"LINE,+000,+020,+010,+030", "LINE,+010,+030,+000,+040",
                                       "LINE,+000,+040,-010,+030", "LINE,-010,+030,+000,+020",
                                       "LINE,-005,+025,-005,+035", "LINE,+005,+025,+005,+035"};
constexpr Command kFrontStubs[] = {"LINE,+020,+020,+020,+025", "LINE,+020,+035,+020,+040"};
constexpr Command kFrontOpen[] = {"LINE,+015,+025,+020,+035"};
constexpr Command kFrontClosed[] = {"LINE,+025,+023,+020,+035", "LINE,+020,+025,+027,+025"};
constexpr Command kFrontInductive[] = {"LINE,-020,+020,-020,+040", "POLI,-023,+025,-017,+025,-017,+035,-023,+035"};
constexpr Command kFrontCapacitive[] = {"LINE,-020,+020,-020,+027", "LINE,-020,+033,-020,+040",
                                        "LINE,-026,+027,-012,+027", "LINE,-026,+033,-012,+033"};
constexpr Command kFrontMagnetic[] = {"POLI,-020,+025,-017,+025,-017,+035,-020,+035",
                                      "POLI,-023,+025,-020,+025,-020,+028,-023,+028",
                                      "POLI,-023,+033,-020,+033,-020,+035,-023,+035"};
constexpr Command kFrontPressure[] = {"TEXT,+000,+023,    P,2"};
constexpr Command kFrontVacuum[] = {"TEXT,+000,+023,    V,2"};

constexpr Layout MakeFront(std::span<const TerminalDef> supply, bool threeWire) {
    return Layout{{"-B", {"-040", "+000", '2'}, {"-040", "+015", '2'}},
                  supply,
                  {"NUME,+050,+015,", "S"},
                  symbol::Literal("POLI,-030,+015,+030,+015,+030,+045,-030,+045"),
                  kFrontLeads,
                  threeWire ? Cmds(kFrontOutputLead) : Cmds(),
                  kFrontOutline,
                  kFrontProximity,
                  kFrontStubs,
                  kFrontOpen,
                  kFrontClosed,
                  {kFrontInductive, kFrontCapacitive, kFrontMagnetic, kFrontPressure, kFrontVacuum}};
}
constexpr Layout kFront2 = MakeFront(kFrontSupply2, false);
constexpr Layout kFront3 = MakeFront(kFrontSupply3, true);

// ---- side layout: every terminal on the right ------------------------------------------------

constexpr TerminalDef kSideSupply[] = {{"NUME,+020,+000,", "1"}, {"NUME,+020,+030,", "2"}};
constexpr Command kSideLeads[] = {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030",
                                  "LINE,+000,+000,-015,+008", "LINE,+000,+030,-015,+022"};
constexpr Command kSideOutputLead[] = {"LINE,+015,+015,-015,+015"};
constexpr Command kSideOutline[] = {"LINE,-075,+000,-015,+000", "LINE,-015,+000,-015,+030",
                                    "LINE,-015,+030,-075,+030", "LINE,-075,+030,-075,+000"};
constexpr Command kSideProximity[] = {"LINE,-045,+005,-035,+015", "LINE,-035,+015,-045,+025",
                                      "LINE,-045,+025,-055,+015", "LINE,-055,+015,-045,+005",
                                      "LINE,-050,+010,-050,+020", "LINE,-040,+010,-040,+020"};
constexpr Command kSideStubs[] = {"LINE,-025,+005,-025,+010", "LINE,-025,+020,-025,+025"};
constexpr Command kSideOpen[] = {"LINE,-030,+010,-025,+020"};
constexpr Command kSideClosed[] = {"LINE,-020,+008,-025,+020", "LINE,-025,+010,-018,+010"};
constexpr Command kSideInductive[] = {"LINE,-065,+005,-065,+025", "POLI,-068,+010,-062,+010,-062,+020,-068,+020"};
constexpr Command kSideCapacitive[] = {"LINE,-065,+005,-065,+012", "LINE,-065,+018,-065,+025",
                                       "LINE,-071,+012,-057,+012", "LINE,-071,+018,-057,+018"};
constexpr Command kSideMagnetic[] = {"POLI,-065,+010,-062,+010,-062,+020,-065,+020",
                                     "POLI,-068,+010,-065,+010,-065,+013,-068,+013",
                                     "POLI,-068,+018,-065,+018,-065,+020,-068,+020"};
constexpr Command kSidePressure[] = {"TEXT,-040,+008,    P,2"};
constexpr Command kSideVacuum[] = {"TEXT,-040,+008,    V,2"};

constexpr Layout MakeSide(bool threeWire) {
    return Layout{{"-B", {"-085", "-005", '2'}, {"-085", "+010", '2'}},
                  kSideSupply,
                  {"NUME,+020,+015,", "S"},
                  symbol::Literal("POLI,-075,+000,-015,+000,-015,+030,-075,+030"),
                  kSideLeads,
                  threeWire ? Cmds(kSideOutputLead) : Cmds(),
                  kSideOutline,
                  kSideProximity,
                  kSideStubs,
                  kSideOpen,
                  kSideClosed,
                  {kSideInductive, kSideCapacitive, kSideMagnetic, kSidePressure, kSideVacuum}};
}
constexpr Layout kSide2 = MakeSide(false);
constexpr Layout kSide3 = MakeSide(true);

void PaintSensor(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Layout& l, bool nc) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, l.texts);
    const int cur = view.m_nCur;
    const int type = view.m_bDrawPlaced == 1 ? view.m_nType[cur] : g_nCurrentTool;
    const sensors::SensorCode code = sensors::DecodeSensor(type);
    const bool threeWire = !l.outputLead.empty();
    unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, l.supply, ix);
    if (threeWire) {
        const TerminalDef out[] = {l.output};
        touched |= DrawAndSampleTerminals(view, dc, s, x, y, out, ix, LinkRecord::WireSlot, 3);
    }
    if (ix) {
        const Wiring wiring = !threeWire ? Wiring::TwoWire : code.offset % 3 == 1 ? Wiring::Pnp : Wiring::Npn;
        const bool switching = view.m_nState[cur] == (nc ? 0 : 1);
        if (!sensors::Switch(view, *ix, wiring, switching, touched)) return;
    }
    if (!sensors::RedrawOnChange(view, dc, s, x, y, l.body)) return;
    if (dc.DrawsNothing()) return;

    DrawCommands(view, dc, s, x, y, l.leads);
    DrawCommands(view, dc, s, x, y, l.outputLead);
    DrawCommands(view, dc, s, x, y, l.outline);
    const bool proximity = code.kind != Kind::Pressure && code.kind != Kind::Vacuum;
    if (proximity) DrawCommands(view, dc, s, x, y, l.proximity);
    DrawCommands(view, dc, s, x, y, l.stubs);
    sensors::DrawBlade(view, dc, s, x, y, l.openBlade, l.closedBlade, nc);
    DrawCommands(view, dc, s, x, y, l.marks[static_cast<int>(code.kind)]);
}

}  // namespace

void PaintSensorNo2Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kFront2, false); }
void PaintSensorNo3Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kFront3, false); }
void PaintSensorNc2Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kFront2, true); }
void PaintSensorNc3Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kFront3, true); }
void PaintSensorNo2WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kSide2, false); }
void PaintSensorNo3WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kSide3, false); }
void PaintSensorNc2WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kSide2, true); }
void PaintSensorNc3WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSensor(v, dc, z, x, y, kSide3, true); }
