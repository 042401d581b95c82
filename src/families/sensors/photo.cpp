// Photoelectric barriers: the reflex barrier (emitter and receiver in one housing, with a
// changeover output), the emitter, and receivers with a normally open or closed output, two-wire
// or three-wire (PNP, NPN), upright or side-connected. No beam is simulated: the parts of one
// barrier act together through their common designation.
#include <span>

#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/sensors/sensors.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using sensors::Wiring;
using symbol::Command;
using Cmds = std::span<const Command>;

constexpr TextSpot kUprightName{"-040", "+000", '2'};
constexpr TextSpot kUprightFunction{"-040", "+015", '2'};
constexpr FamilyTexts kUprightTexts{"-B", kUprightName, kUprightFunction};
constexpr FamilyTexts kSideTextsWide{"-B", {"-095", "-005", '2'}, {"-095", "+010", '2'}};
constexpr FamilyTexts kSideTexts{"-B", {"-085", "-005", '2'}, {"-085", "+010", '2'}};

constexpr TerminalDef kUprightSupply[] = {{"NUME,+005,-000,", "1"}, {"NUME,+005,+045,", "2"}};
constexpr TerminalDef kUprightOutput[] = {{"NUME,+050,+015,", ""}};
constexpr TerminalDef kSideSupply[] = {{"NUME,+020,+000,", "1"}, {"NUME,+020,+030,", "2"}};
constexpr TerminalDef kSideOutput[] = {{"NUME,+020,+015,", ""}};

constexpr Command kUprightBody = symbol::Literal("POLI,-030,+015,+030,+015,+030,+045,-030,+045");
constexpr Command kSideBody = symbol::Literal("POLI,-075,+000,-015,+000,-015,+030,-075,+030");

constexpr Command kUprightLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060"};
constexpr Command kUprightHousing[] = {"LINE,-030,+015,+030,+015", "LINE,+030,+015,+030,+045",
                                       "LINE,+030,+045,-030,+045", "LINE,-030,+045,-030,+015"};
constexpr Command kSideLeads[] = {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030",
                                  "LINE,+000,+000,-015,+008", "LINE,+000,+030,-015,+022"};
constexpr Command kSideHousing[] = {"LINE,-075,+000,-015,+000", "LINE,-015,+000,-015,+030",
                                    "LINE,-015,+030,-075,+030", "LINE,-075,+030,-075,+000"};

// ---- emitters ----------------------------------------------------------------------------------

constexpr Command kUprightEmitter[] = {"LINE,+015,+022,+015,+038", "LINE,+011,+034,+019,+034",
                                       "POLI,+011,+026,+019,+026,+015,+034,+011,+026", "TEXT,-015,+023,E    ,0",
                                       "LINE,+033,+030,+042,+030", "POLI,+037,+027,+042,+030,+037,+033,+037,+027"};
constexpr Command kSideEmitter[] = {"LINE,-060,+007,-060,+023", "LINE,-064,+019,-056,+019",
                                    "POLI,-064,+011,-056,+011,-060,+019,-064,+011", "TEXT,-038,+008,E    ,0",
                                    "LINE,-087,+015,-078,+015", "POLI,-083,+012,-087,+015,-083,+018,-083,+012"};

struct EmitterDef {
    FamilyTexts texts;
    std::span<const TerminalDef> terminals;
    Command body;
    Cmds leads, housing, symbol;
};
constexpr EmitterDef kEmitter{kUprightTexts, kUprightSupply, kUprightBody, kUprightLeads, kUprightHousing,
                              kUprightEmitter};
constexpr EmitterDef kEmitterSide{kSideTextsWide, kSideSupply, kSideBody, kSideLeads, kSideHousing, kSideEmitter};

// Whether the supply letters recorded at terminals 1 and 2 feed the device.
bool Supplied(const CZentorvikView& view) {
    const int cur = view.m_nCur;
    return coils::Energises(view.m_szTerm1[cur][0], view.m_szTerm2[cur][0]);
}

// Texts, the state colour and the terminals; answers the lookup tables when the call evaluates.
const FamilyIndex* Begin(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts,
                         std::span<const TerminalDef> terminals, unsigned* touched = nullptr) {
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, texts);
    const unsigned t = DrawAndSampleTerminals(view, dc, s, x, y, terminals, ix);
    if (touched) *touched = t;
    return ix;
}

// The redraw test of the emitter and the reflex barrier: at pass 7 of a run with the supply
// present. Answers false when the call ends here.
bool RedrawWhenSupplied(CZentorvikView& view, CDC& dc, double s, int x, int y, const Command& body, bool supplied) {
    if (view.m_bSimulating != 1 || !supplied || g_nPass != 7) return true;
    return sensors::RedrawOnChange(view, dc, s, x, y, body);
}

void PaintEmitter(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const EmitterDef& d) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = Begin(view, dc, s, x, y, d.texts, d.terminals);
    if (!RedrawWhenSupplied(view, dc, s, x, y, d.body, ix && Supplied(view))) return;
    DrawCommands(view, dc, s, x, y, d.leads);
    DrawCommands(view, dc, s, x, y, d.housing);
    DrawCommands(view, dc, s, x, y, d.symbol);
}

// ---- reflex barrier ------------------------------------------------------------------------------

constexpr FamilyTexts kReflexTexts{"-B", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
constexpr TerminalDef kReflexTerminals[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "2"},
                                            {"NUME,+005,+075,", "3"}, {"NUME,+020,+075,", "4"},
                                            {"NUME,+035,+075,", "5"}};
constexpr Command kReflexBody = symbol::Literal("POLI,-015,+015,+045,+015,+045,+075,-015,+075");
constexpr Command kReflexOutline[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+000,+075,+000,+090",
    "LINE,+015,+075,+015,+090", "LINE,+030,+075,+030,+090",
    "LINE,-015,+015,+045,+015", "LINE,+045,+015,+045,+075", "LINE,+045,+075,-015,+075",
    "LINE,-015,+075,-015,+015",
    "LINE,+030,+022,+030,+038", "LINE,+026,+034,+034,+034", "POLI,+026,+026,+034,+026,+030,+034,+026,+026",
    "LINE,+034,+052,+034,+068", "LINE,+026,+052,+034,+060", "LINE,+026,+068,+034,+060",
    "POLI,+026,+068,+026,+066,+028,+068,+026,+068",
    "LINE,+008,+030,+008,+037", "LINE,+015,+053,+015,+060", "LINE,+000,+053,+000,+060"};
constexpr Command kReflexLinkage[] = {
    "LINE,-008,+030,+008,+030", "LINE,-008,+030,-008,+060",
    "LINE,+048,+030,+057,+030", "LINE,+048,+060,+057,+060", "POLI,+052,+027,+057,+030,+052,+033,+052,+027",
    "POLI,+052,+057,+048,+060,+052,+063,+052,+057"};
constexpr Command kReflexRest = symbol::Literal("LINE,+008,+037,+000,+053");
constexpr Command kReflexOperated = symbol::Literal("LINE,+008,+037,+015,+053");

}  // namespace

void PaintPhotoBarrierReflex(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = Begin(view, dc, s, x, y, kReflexTexts, kReflexTerminals);
    const int cur = view.m_nCur;
    const bool supplied = ix && Supplied(view);
    const int state = view.m_bSimulating == 1 ? view.m_nState[cur] : 0;
    if (ix) {
        // Unsupplied, the barrier holds its rest position whatever its state.
        static constexpr Pole kRest[] = {{3, 4}};
        static constexpr Pole kOperated[] = {{3, 5}};
        // A state other than 0 or 1 closes neither path.
        const std::span<const Pole> closed = state != 0 && state != 1 ? std::span<const Pole>{}
                                             : state == 1 && supplied ? std::span<const Pole>(kOperated)
                                                                      : std::span<const Pole>(kRest);
        if (!ConductPoles(view, *ix, closed)) return;
    }
    if (!RedrawWhenSupplied(view, dc, s, x, y, kReflexBody, supplied)) return;
    if (dc.DrawsNothing()) return;
    DrawCommands(view, dc, s, x, y, kReflexOutline);
    if (state == 0) Draw(view, dc, s, x, y, kReflexRest);
    DrawCommands(view, dc, s, x, y, kReflexLinkage);
    if (supplied && state == 1) {
        view.m_crPen = kLightGrey;
        Draw(view, dc, s, x, y, kReflexRest);
        view.m_crPen = kRed;
        Draw(view, dc, s, x, y, kReflexOperated);
    } else if (!supplied) {
        Draw(view, dc, s, x, y, kReflexRest);
    }
}

void PaintPhotoEmitter(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintEmitter(v, dc, z, x, y, kEmitter); }
void PaintPhotoEmitterSide(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintEmitter(v, dc, z, x, y, kEmitterSide);
}

// ---- receivers -----------------------------------------------------------------------------------

namespace {

constexpr Command kUprightReceiver[] = {"LINE,-023,+022,-023,+038", "LINE,-023,+030,-015,+022",
                                        "LINE,-023,+030,-015,+038", "POLI,-015,+036,-017,+038,-015,+038,-015,+036",
                                        "TEXT,-004,+023,R    ,0", "LINE,-042,+030,-033,+030",
                                        "POLI,-038,+027,-033,+030,-038,+033,-038,+027",
                                        "LINE,+020,+020,+020,+025", "LINE,+020,+035,+020,+040"};
constexpr Command kSideReceiver[] = {"LINE,-068,+007,-068,+023", "LINE,-068,+015,-060,+007",
                                     "LINE,-068,+015,-060,+023", "POLI,-060,+021,-062,+023,-060,+023,-060,+021",
                                     "TEXT,-049,+008,R    ,0", "LINE,-087,+015,-078,+015",
                                     "POLI,-083,+012,-078,+015,-083,+018,-083,+012",
                                     "LINE,-025,+005,-025,+010", "LINE,-025,+020,-025,+025"};
constexpr Command kUprightOutputLead[] = {"LINE,+030,+030,+045,+030"};
constexpr Command kSideOutputLead[] = {"LINE,+015,+015,-015,+015"};
constexpr Command kUprightOpen[] = {"LINE,+015,+025,+020,+035"};
constexpr Command kUprightClosed[] = {"LINE,+025,+023,+020,+035", "LINE,+020,+025,+027,+025"};
constexpr Command kSideOpen[] = {"LINE,-030,+010,-025,+020"};
constexpr Command kSideClosed[] = {"LINE,-020,+008,-025,+020", "LINE,-025,+010,-018,+010"};

struct ReceiverDef {
    FamilyTexts texts;
    std::span<const TerminalDef> supply, output;
    Command body;
    Cmds leads, outputLead, housing, symbol, open, closed;
};

constexpr ReceiverDef Upright(bool threeWire) {
    return {kUprightTexts, kUprightSupply, threeWire ? std::span<const TerminalDef>(kUprightOutput) : std::span<const TerminalDef>(),
            kUprightBody, kUprightLeads, threeWire ? Cmds(kUprightOutputLead) : Cmds(), kUprightHousing,
            kUprightReceiver, kUprightOpen, kUprightClosed};
}
constexpr ReceiverDef Side(bool threeWire, const FamilyTexts& texts) {
    return {texts, kSideSupply, threeWire ? std::span<const TerminalDef>(kSideOutput) : std::span<const TerminalDef>(),
            kSideBody, kSideLeads, threeWire ? Cmds(kSideOutputLead) : Cmds(), kSideHousing,
            kSideReceiver, kSideOpen, kSideClosed};
}
constexpr ReceiverDef kUpright2 = Upright(false);
constexpr ReceiverDef kUpright3 = Upright(true);
constexpr ReceiverDef kSide2No = Side(false, kSideTextsWide);
constexpr ReceiverDef kSide2Nc = Side(false, kSideTexts);
constexpr ReceiverDef kSide3 = Side(true, kSideTexts);

void PaintReceiver(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const ReceiverDef& d, bool nc) {
    const double s = BeginSymbol(dc, zoom);
    unsigned touched = 0;
    const FamilyIndex* ix = Begin(view, dc, s, x, y, d.texts, d.supply, &touched);
    const int cur = view.m_nCur;
    if (!d.output.empty()) touched |= DrawAndSampleTerminals(view, dc, s, x, y, d.output, ix, LinkRecord::WireSlot, 3);
    if (ix) {
        const int type = view.m_nType[cur];
        const Wiring wiring = d.output.empty() ? Wiring::TwoWire : (type - 7553) % 3 == 1 ? Wiring::Pnp : Wiring::Npn;
        if (!sensors::Switch(view, *ix, wiring, view.m_nState[cur] == (nc ? 0 : 1), touched)) return;
    }
    if (!sensors::RedrawOnChange(view, dc, s, x, y, d.body)) return;
    if (dc.DrawsNothing()) return;
    DrawCommands(view, dc, s, x, y, d.leads);
    DrawCommands(view, dc, s, x, y, d.outputLead);
    DrawCommands(view, dc, s, x, y, d.housing);
    DrawCommands(view, dc, s, x, y, d.symbol);
    sensors::DrawBlade(view, dc, s, x, y, d.open, d.closed, nc);
}

}  // namespace

void PaintPhotoReceiverNo2Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kUpright2, false); }
void PaintPhotoReceiverNo3Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kUpright3, false); }
void PaintPhotoReceiverNo2WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kSide2No, false); }
void PaintPhotoReceiverNo3WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kSide3, false); }
void PaintPhotoReceiverNc2Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kUpright2, true); }
void PaintPhotoReceiverNc3Wire(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kUpright3, true); }
void PaintPhotoReceiverNc2WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kSide2Nc, true); }
void PaintPhotoReceiverNc3WireSide(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintReceiver(v, dc, z, x, y, kSide3, true); }
