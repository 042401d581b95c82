// The logic gates: AND, OR, NAND and NOR with two to five inputs, the inverter and the
// two-input exclusive OR. A gate samples the letters of the wires at its inputs at its
// sampling passes (in the sweeps of the run's start in every pass), drives its output wire in
// every pass ('+' into the joined wire for a 1, '0' into its whole net for a 0; in the run's
// first sweep nothing) and draws its state at pass 7. Before the other sweeps of the run's
// start the gates settle together, with the logic contacts between them (SettleGates).
#include <utility>

#include "families/common/terminals.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

consteval TerminalDef Pin(std::string_view nume) { return TerminalDef(nume, " "); }

constexpr int kMaxInputs = 5;

// A gate body of N inputs: pins, stubs, body, outline and bubble.
struct Shape {
    int inputs;
    TerminalDef in[kMaxInputs];  // the first `inputs` are used
    TerminalDef out;
    Command inStubs[kMaxInputs];
    Command outStub;        // without a bubble
    Command outStubBubble;  // with a bubble
    Command body;
    Command outline[4];
    Command bubble;
};

constexpr Shape kInverter{
    1,
    {Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,")},
    Pin("NUME,+080,+000,"),
    {"LINE,+000,+000,+015,+000"},
    "LINE,+070,+000,+075,+000",
    "LINE,+070,+000,+075,+000",
    "POLI,+015,-015,+060,-015,+060,+015,+015,+015",
    {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+015", "LINE,+060,+015,+015,+015",
     "LINE,+015,+015,+015,-015"},
    "ELIP,+060,-005,+070,+005",
};
constexpr Shape kShape2{
    2,
    {Pin("NUME,+005,+000,"), Pin("NUME,+005,+030,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,")},
    Pin("NUME,+080,+030,"),
    {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030"},
    "LINE,+060,+030,+075,+030",
    "LINE,+070,+030,+075,+030",
    "POLI,+015,-015,+060,-015,+060,+045,+015,+045",
    {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+045", "LINE,+060,+045,+015,+045",
     "LINE,+015,+045,+015,-015"},
    "ELIP,+060,+025,+070,+035",
};
constexpr Shape kShape3{
    3,
    {Pin("NUME,+005,+000,"), Pin("NUME,+005,+030,"), Pin("NUME,+005,+060,"), Pin("NUME,+005,+000,"), Pin("NUME,+005,+000,")},
    Pin("NUME,+080,+060,"),
    {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+000,+060,+015,+060"},
    "LINE,+060,+060,+075,+060",
    "LINE,+060,+060,+075,+060",
    "POLI,+015,-015,+060,-015,+060,+075,+015,+075",
    {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+075", "LINE,+060,+075,+015,+075",
     "LINE,+015,+075,+015,-015"},
    "ELIP,+060,+055,+070,+065",
};
constexpr Shape kShape4{
    4,
    {Pin("NUME,+005,+000,"), Pin("NUME,+005,+030,"), Pin("NUME,+005,+060,"), Pin("NUME,+005,+090,"), Pin("NUME,+005,+000,")},
    Pin("NUME,+080,+090,"),
    {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+000,+060,+015,+060", "LINE,+000,+090,+015,+090"},
    "LINE,+060,+090,+075,+090",
    "LINE,+060,+090,+075,+090",
    "POLI,+015,-015,+060,-015,+060,+105,+015,+105",
    {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+105", "LINE,+060,+105,+015,+105",
     "LINE,+015,+105,+015,-015"},
    "ELIP,+060,+085,+070,+095",
};
constexpr Shape kShape5{
    5,
    {Pin("NUME,+005,+000,"), Pin("NUME,+005,+030,"), Pin("NUME,+005,+060,"), Pin("NUME,+005,+090,"), Pin("NUME,+005,+120,")},
    Pin("NUME,+080,+120,"),
    {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+000,+060,+015,+060", "LINE,+000,+090,+015,+090", "LINE,+000,+120,+015,+120"},
    "LINE,+060,+120,+075,+120",
    "LINE,+060,+120,+075,+120",
    "POLI,+015,-015,+060,-015,+060,+135,+015,+135",
    {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+135", "LINE,+060,+135,+015,+135",
     "LINE,+015,+135,+015,-015"},
    "ELIP,+060,+115,+070,+125",
};

using Rule = logic::GateRule;
enum class Sign { And, Or, Xor, None };

constexpr Command kAndSign[] = {"TEXT,+027,-007,&    ,0"};
constexpr Command kOrSign[] = {"TEXT,+027,-010,>    ,0", "TEXT,+027,-002,=    ,0", "TEXT,+036,-007,1    ,0"};
constexpr Command kXorSign[] = {"TEXT,+027,-007,=    ,0", "TEXT,+036,-007,1    ,0"};

constexpr FamilyTexts kTexts{"-U", {"+015", "-032", '0'}, {"+015", "+046", '0'}};

struct Gate {
    const Shape& shape;
    Rule rule;
    bool bubble;
    int inputPass;    // the pass at which the inputs are sampled (kEveryPass: every pass)
    int input2Pass;   // input 2's pass where it differs (the two-input NOR)
    int outputPass;
};

constexpr int kEvery = logic::kEveryPass;

// A gate takes its letters as the sweep began: a gate before it in a chain changes its output
// in the same pass, and it is seen in the next sweep whatever the slot order.
constexpr logic::PinJoin kInputJoin{logic::PinRecord::Input, false, logic::kNoSources, true};
constexpr logic::PinJoin kOutputJoin{logic::PinRecord::Output, false, logic::kNoSources, true};

// The sampling passes: the OR gates sample their inputs at the last of them
// (logic::kLastGateSamplingPass), every other gate at pass 3, the inverter in every pass.
constexpr int kP3 = 3;
constexpr int kOrPass = logic::kLastGateSamplingPass;

constexpr Gate kAnd2{kShape2, Rule::And, false, kP3, kP3, kP3};
constexpr Gate kAnd3{kShape3, Rule::And, false, kP3, kP3, kP3};
constexpr Gate kAnd4{kShape4, Rule::And, false, kP3, kP3, kP3};
constexpr Gate kAnd5{kShape5, Rule::And, false, kP3, kP3, kP3};
constexpr Gate kOr2{kShape2, Rule::Or, false, kOrPass, kOrPass, kP3};
constexpr Gate kOr3{kShape3, Rule::Or, false, kOrPass, kOrPass, kP3};
constexpr Gate kOr4{kShape4, Rule::Or, false, kOrPass, kOrPass, kP3};
constexpr Gate kOr5{kShape5, Rule::Or, false, kOrPass, kOrPass, kP3};
constexpr Gate kNand2{kShape2, Rule::Nand, true, kP3, kP3, kP3};
constexpr Gate kNand3{kShape3, Rule::Nand, true, kP3, kP3, kP3};
constexpr Gate kNand4{kShape4, Rule::Nand, true, kP3, kP3, kP3};
constexpr Gate kNand5{kShape5, Rule::Nand, true, kP3, kP3, kP3};
constexpr Gate kNor2{kShape2, Rule::Nor, true, kP3, kEvery, kP3};
constexpr Gate kNor3{kShape3, Rule::Nor, true, kP3, kP3, kP3};
constexpr Gate kNor4{kShape4, Rule::Nor, true, kP3, kP3, kP3};
constexpr Gate kNor5{kShape5, Rule::Nor, true, kP3, kP3, kP3};
constexpr Gate kInv{kInverter, Rule::Inv, true, kEvery, kEvery, kEvery};
constexpr Gate kXor{kShape2, Rule::Xor, false, kP3, kP3, kP3};

// Every gate type, by its code.
constexpr std::pair<int, const Gate*> kByType[] = {
    {CT_LOGIC_AND2, &kAnd2},   {CT_LOGIC_AND2 + 1, &kAnd3},   {CT_LOGIC_AND2 + 2, &kAnd4},
    {CT_LOGIC_AND2 + 3, &kAnd5}, {CT_LOGIC_OR2, &kOr2},       {CT_LOGIC_OR2 + 1, &kOr3},
    {CT_LOGIC_OR2 + 2, &kOr4},   {CT_LOGIC_OR2 + 3, &kOr5},   {CT_LOGIC_NAND2, &kNand2},
    {CT_LOGIC_NAND2 + 1, &kNand3}, {CT_LOGIC_NAND2 + 2, &kNand4}, {CT_LOGIC_NAND2 + 3, &kNand5},
    {CT_LOGIC_NOR2, &kNor2},     {CT_LOGIC_NOR2 + 1, &kNor3}, {CT_LOGIC_NOR2 + 2, &kNor4},
    {CT_LOGIC_NOR2 + 3, &kNor5}, {CT_LOGIC_INV, &kInv},       {CT_LOGIC_EXOR, &kXor},
};

// No gate samples an input after kLastGateSamplingPass, which the set and reset outputs are
// decided from (outputs.cpp): a gate's change is seen by them in the tick it is made.
consteval bool SamplesByTheLastPass() {
    for (const auto& [type, g] : kByType)
        for (int pass : {g->inputPass, g->input2Pass})
            if (pass != kEvery && (pass < 0 || pass > logic::kLastGateSamplingPass)) return false;
    return true;
}
static_assert(SamplesByTheLastPass(), "a gate samples after logic::kLastGateSamplingPass");

constexpr Sign SignOf(Rule r) {
    switch (r) {
    case Rule::And: case Rule::Nand: return Sign::And;
    case Rule::Or: case Rule::Nor: return Sign::Or;
    case Rule::Xor: return Sign::Xor;
    default: return Sign::None;
    }
}

std::span<const Command> SignCommands(Rule r) {
    switch (SignOf(r)) {
    case Sign::And: return kAndSign;
    case Sign::Or: return kOrSign;
    case Sign::Xor: return kXorSign;
    default: return {};
    }
}

void DrawSymbol(CZentorvikView& view, CDC& dc, double s, int x, int y, const Gate& g, COLORREF pins, COLORREF fill,
                COLORREF outline) {
    if (dc.DrawsNothing()) return;
    const Shape& sh = g.shape;
    view.m_crPen = pins;
    DrawCommands(view, dc, s, x, y, std::span<const Command>(sh.inStubs, static_cast<size_t>(sh.inputs)));
    Draw(view, dc, s, x, y, g.bubble ? sh.outStubBubble : sh.outStub);
    view.m_crPen = fill;
    Draw(view, dc, s, x, y, sh.body);
    if (g.bubble) logic::DrawFilled(view, dc, s, x, y, sh.bubble, fill);
    view.m_crPen = outline;
    DrawCommands(view, dc, s, x, y, sh.outline);
    if (g.bubble) Draw(view, dc, s, x, y, sh.bubble);
    DrawCommands(view, dc, s, x, y, SignCommands(g.rule));
}

}  // namespace

namespace logic {

bool GateOutput(GateRule rule, const char* letters, int inputs) {
    int ones = 0;
    for (int k = 0; k < inputs; ++k)
        if (IsOne(letters[k])) ++ones;
    switch (rule) {
    case GateRule::And: return ones == inputs;
    case GateRule::Or: return ones > 0;
    case GateRule::Nand: return ones != inputs;
    case GateRule::Nor: return ones == 0;
    case GateRule::Inv: return ones == 0;
    case GateRule::Xor: return ones == 1;
    }
    return false;
}

}  // namespace logic

namespace {

void PaintGate(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Gate& g) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = logic::Begin(view, dc, s, x, y, kTexts);
    const Shape& sh = g.shape;
    const int n = sh.inputs;
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    const COLORREF pinPen = view.m_crPen;

    logic::SlotPins pins(view, dc, s, x, y, ix);
    // On a context that draws nothing a pin that is not sampled is left out. In the sweeps of
    // the run's start every pin is sampled: the network settles before the memories first
    // take their inputs.
    const bool allPins = !dc.DrawsNothing();
    const bool startup = simulating && logic::StartupSweep(view);
    for (int k = 1; k <= n; ++k) {
        const bool sample = startup || logic::SamplesAt(view, k == 2 ? g.input2Pass : g.inputPass);
        if (allPins || sample) pins.DrawAndSample(k, sh.in[k - 1], sample, kInputJoin);
    }
    const bool sampleOut = startup || logic::SamplesAt(view, g.outputPass);
    if (allPins || sampleOut) pins.DrawAndSample(n + 1, sh.out, sampleOut, kOutputJoin);

    if (!simulating) {
        DrawSymbol(view, dc, s, x, y, g, pinPen, kLightGrey, pinPen);
        view.m_crPen = pinPen;
        return;
    }
    // In the run's first sweep the sources put their letters on the sheet; a gate drives
    // nothing yet: what it would give is a start value its inputs have not reached.
    if (ix && !logic::FirstSweep(view)) {
        char letters[kMaxInputs] = {};
        const char out = TermOf(view, n + 1)[cur][0];
        for (int k = 1; k <= n; ++k) {
            letters[k - 1] = TermOf(view, k)[cur][0];
            if (!logic::Clash(view, letters[k - 1], out)) return;
        }
        const bool one = logic::GateOutput(g.rule, letters, n);
        const bool wasOn = view.m_nState[cur] == 1;
        view.m_nState[cur] = one ? 1 : 0;
        // The pins were drawn above in the colour of the state the call began with.
        if (fam::LabelsOutOfState(view, dc, wasOn)) {
            for (int k = 1; k <= n; ++k) fam::ShowLabelsInStateDrawn(view, dc, s, x, y, {{k, sh.in[k - 1]}});
            fam::ShowLabelsInStateDrawn(view, dc, s, x, y, {{n + 1, sh.out}});
        }
        logic::DriveOutput(view, *ix, n + 1, one);
    }
    if (logic::IsDrawingPass(view)) {
        const bool one = view.m_nState[cur] == 1;
        const logic::StateColours c = logic::ColoursOf(one);
        DrawSymbol(view, dc, s, x, y, g, one ? kRed : pinPen, c.fill, c.outline);
    }
}

}  // namespace

namespace {

const Gate* GateOf(int type) {
    for (const auto& [t, g] : kByType)
        if (t == type) return g;
    return nullptr;
}

}  // namespace

bool logic::GateShapeOf(int type, GateShape& shape) {
    const Gate* g = GateOf(type);
    if (!g) return false;
    shape = {g->rule, g->shape.inputs, g->shape.in, &g->shape.out};
    return true;
}

#define ZV_GATE(fn, def) \
    void fn(CZentorvikView& view, CDC& dc, double zoom, int x, int y) { PaintGate(view, dc, zoom, x, y, def); }
ZV_GATE(PaintLogicAnd2, kAnd2)
ZV_GATE(PaintLogicAnd3, kAnd3)
ZV_GATE(PaintLogicAnd4, kAnd4)
ZV_GATE(PaintLogicAnd5, kAnd5)
ZV_GATE(PaintLogicOr2, kOr2)
ZV_GATE(PaintLogicOr3, kOr3)
ZV_GATE(PaintLogicOr4, kOr4)
ZV_GATE(PaintLogicOr5, kOr5)
ZV_GATE(PaintLogicNand2, kNand2)
ZV_GATE(PaintLogicNand3, kNand3)
ZV_GATE(PaintLogicNand4, kNand4)
ZV_GATE(PaintLogicNand5, kNand5)
ZV_GATE(PaintLogicNor2, kNor2)
ZV_GATE(PaintLogicNor3, kNor3)
ZV_GATE(PaintLogicNor4, kNor4)
ZV_GATE(PaintLogicNor5, kNor5)
ZV_GATE(PaintLogicInv, kInv)
ZV_GATE(PaintLogicExor, kXor)
#undef ZV_GATE
