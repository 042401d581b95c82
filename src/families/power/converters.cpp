// Converters (transformers, rectifier, d.c. supply units) and the diode. A converter tests the
// letters at its input terminals against its table in every call and, when they energise it,
// writes the table's letters into the wires at its output terminals. The diode passes '+' from
// a live anode into the whole net of its cathode.
#include <span>
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/power/power.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;

// Decides how PaintConverter treats a terminal: an Input supplies a letter to the test, an Output
// receives one, and an Earth is drawn with its label but neither sampled nor fed.
enum class Role { Input, Output, Earth };

// The position of a row matters: PaintConverter numbers the rows from 1, Earth rows included, and
// uses that number for TermOf and NetOf, so moving a row moves the terminal's stored letter and
// wire as well.
struct ConverterTerminal {
    TerminalDef def;
    Role role;
};

enum class StateLook {
    CoreLines,  // transformers and rectifier: the state list in red or grey over the static list
    BodyFill,   // supply units: the body filled light grey or white, the symbol over it
};

// The spans only refer to the constexpr tables below and own nothing. type selects the rule in
// power::ConverterOutputs and must fit the terminals: a rule that reads three letters needs three
// Input rows, and each Output row takes the next letter of the result. CoreLines needs staticList
// and stateList, BodyFill needs bodyFill.
struct ConverterDef {
    int type;
    FamilyTexts texts;
    std::span<const ConverterTerminal> terminals;
    std::span<const symbol::Command> editList;
    std::span<const symbol::Command> staticList;
    std::span<const symbol::Command> stateList;
    symbol::Command bodyFill;
    StateLook look;
};

// ---- tables -----------------------------------------------------------------------------------

constexpr ConverterTerminal kTransformerTerminals[] = {
    {{"NUME,+005,+000,", "1"}, Role::Input},
    {{"NUME,+050,+000,", "3"}, Role::Input},
    {{"NUME,+005,+060,", "2"}, Role::Output},
    {{"NUME,+050,+060,", "4"}, Role::Output},
};
// For the CoreLines components this list is the static and the state list together, here eight
// commands against six and two. A changed line has to be changed in both places, or the symbol
// will differ between editing and simulation.
constexpr symbol::Command kTransformerEdit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+045,+000,+045,+015", "LINE,+000,+060,+000,+075",
    "LINE,+045,+060,+045,+075", "LINE,+000,+035,+045,+035", "LINE,+000,+040,+045,+040",
    "POLI,+000,+015,+045,+015,+045,+030,+000,+030", "POLI,+000,+045,+045,+045,+045,+060,+000,+060"};
constexpr symbol::Command kTransformerStatic[] = {
    "LINE,+000,+000,+000,+015", "LINE,+045,+000,+045,+015", "LINE,+000,+060,+000,+075",
    "LINE,+045,+060,+045,+075", "POLI,+000,+015,+045,+015,+045,+030,+000,+030",
    "POLI,+000,+045,+045,+045,+045,+060,+000,+060"};
constexpr symbol::Command kTransformerState[] = {"LINE,+000,+035,+045,+035", "LINE,+000,+040,+045,+040"};

constexpr ConverterTerminal kTransformer3Terminals[] = {
    {{"NUME,+005,+000,", "1"}, Role::Input},  {{"NUME,+035,+000,", "2"}, Role::Input},
    {{"NUME,+065,+000,", "3"}, Role::Input},  {{"NUME,+005,+060,", "4"}, Role::Output},
    {{"NUME,+035,+060,", "5"}, Role::Output}, {{"NUME,+065,+060,", "6"}, Role::Output},
};
constexpr symbol::Command kTransformer3Edit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+000,+060,+000,+075", "LINE,+030,+060,+030,+075", "LINE,+060,+060,+060,+075",
    "LINE,+000,+035,+060,+035", "LINE,+000,+040,+060,+040", "POLI,+000,+015,+060,+015,+060,+030,+000,+030",
    "POLI,+000,+045,+060,+045,+060,+060,+000,+060"};
constexpr symbol::Command kTransformer3Static[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+000,+060,+000,+075", "LINE,+030,+060,+030,+075", "LINE,+060,+060,+060,+075",
    "POLI,+000,+015,+060,+015,+060,+030,+000,+030", "POLI,+000,+045,+060,+045,+060,+060,+000,+060"};
constexpr symbol::Command kTransformer3State[] = {"LINE,+000,+035,+060,+035", "LINE,+000,+040,+060,+040"};

// Each label sits 5 units right of its lead: the left lead starts at x -45, its label is at -40.
// The first Output row receives '+' and the second '-', which agrees with the signs drawn in the
// symbol.
constexpr ConverterTerminal kRectifierTerminals[] = {
    {{"NUME,-040,+030,", "1"}, Role::Input},
    {{"NUME,+050,+030,", "2"}, Role::Input},
    {{"NUME,+005,+000,", "3"}, Role::Output},
    {{"NUME,+005,+075,", "4"}, Role::Output},
};
constexpr symbol::Command kRectifierEdit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+045,+045,+045", "LINE,+000,+075,+000,+090",
    "LINE,-045,+045,-030,+045", "LINE,+000,+015,+030,+045", "LINE,+030,+045,+000,+075",
    "LINE,+000,+075,-030,+045", "LINE,-030,+045,+000,+015", "LINE,-015,+045,+015,+045",
    "LINE,+007,+037,+007,+054", "POLI,-007,+037,+007,+045,+007,+045,-007,+054", "TEXT,-026,+038,~    ,0",
    "TEXT,+020,+038,~    ,0",   "TEXT,-003,+015,+    ,0",   "TEXT,-001,+060,-    ,0"};
constexpr symbol::Command kRectifierStatic[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+045,+045,+045", "LINE,+000,+075,+000,+090",
    "LINE,-045,+045,-030,+045", "LINE,+000,+015,+030,+045", "LINE,+030,+045,+000,+075",
    "LINE,+000,+075,-030,+045", "LINE,-030,+045,+000,+015", "TEXT,-026,+038,~    ,0",
    "TEXT,+020,+038,~    ,0",   "TEXT,-003,+015,+    ,0",   "TEXT,-001,+060,-    ,0"};
constexpr symbol::Command kRectifierState[] = {"LINE,-015,+045,+015,+045", "LINE,+007,+037,+007,+054",
                                           "POLI,-007,+037,+007,+045,+007,+045,-007,+054"};

constexpr ConverterTerminal kUnitTerminals[] = {
    {{"NUME,+005,+000,", "1"}, Role::Input},   {{"NUME,+035,+000,", "2"}, Role::Input},
    {{"NUME,+005,+075,", "3"}, Role::Output},  {{"NUME,+035,+075,", "4"}, Role::Output},
    {{"NUME,+050,+045,", "PE"}, Role::Earth},
};
constexpr symbol::Command kUnitEdit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+000,+075,+000,+090",
    "LINE,+030,+075,+030,+090", "LINE,+045,+045,+060,+045", "LINE,-015,+015,+045,+015",
    "LINE,+045,+015,+045,+075", "LINE,+045,+075,-015,+075", "LINE,-015,+075,-015,+015",
    "LINE,-015,+075,+045,+015", "TEXT,-004,+061,+    ,0",   "TEXT,+028,+061,-    ,0",
    "LINE,+020,+055,+035,+055", "LINE,+020,+060,+035,+060", "ARCO,-005,+028,+005,+038,+005,+033,-005,+033",
    "ARCO,+005,+028,+015,+038,+005,+033,+015,+033"};

constexpr ConverterTerminal kUnit3Terminals[] = {
    {{"NUME,+005,+000,", "1"}, Role::Input},  {{"NUME,+035,+000,", "2"}, Role::Input},
    {{"NUME,+065,+000,", "3"}, Role::Input},  {{"NUME,+020,+075,", "4"}, Role::Output},
    {{"NUME,+050,+075,", "5"}, Role::Output}, {{"NUME,+080,+045,", "PE"}, Role::Earth},
};
constexpr symbol::Command kUnit3Edit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+015,+075,+015,+090", "LINE,+045,+075,+045,+090", "LINE,+075,+045,+090,+045",
    "LINE,-015,+015,+075,+015", "LINE,+075,+015,+075,+075", "LINE,+075,+075,-015,+075",
    "LINE,-015,+075,-015,+015", "LINE,-015,+075,+075,+015", "TEXT,-004,+061,+    ,0",
    "TEXT,+058,+061,-    ,0",   "LINE,+050,+055,+065,+055", "LINE,+050,+060,+065,+060",
    "ARCO,-005,+028,+005,+038,+005,+033,-005,+033", "ARCO,+005,+028,+015,+038,+005,+033,+015,+033"};

constexpr ConverterDef kTransformer{3012, {"-T", {"-020", "+022", '2'}, {"-020", "+037", '2'}},
                                    kTransformerTerminals, kTransformerEdit, kTransformerStatic,
                                    kTransformerState, {}, StateLook::CoreLines};
constexpr ConverterDef kRectifier{3013, {"-V", {"-020", "-008", '2'}, {"-020", "+007", '2'}},
                                  kRectifierTerminals, kRectifierEdit, kRectifierStatic,
                                  kRectifierState, {}, StateLook::CoreLines};
// The corners of the fill are those of the outline in kUnitEdit, x -15 to 45 and y 15 to 75, so a
// resized body needs both changed.
constexpr ConverterDef kUnit{3014, {"-V", {"-020", "+030", '2'}, {"-020", "+045", '2'}},
                             kUnitTerminals, kUnitEdit, {}, {},
                             "POLI,-015,+015,+045,+015,+045,+075,-015,+075", StateLook::BodyFill};
constexpr ConverterDef kTransformer3{3017, {"-T", {"-020", "+022", '2'}, {"-020", "+037", '2'}},
                                     kTransformer3Terminals, kTransformer3Edit, kTransformer3Static,
                                     kTransformer3State, {}, StateLook::CoreLines};
constexpr ConverterDef kUnit3{3018, {"-V", {"-020", "+030", '2'}, {"-020", "+045", '2'}},
                              kUnit3Terminals, kUnit3Edit, {}, {},
                              "POLI,-015,+015,+075,+015,+075,+075,-015,+075", StateLook::BodyFill};

// ---- input tables -------------------------------------------------------------------------------

bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }

// Two different phases, or a phase and the neutral in either order.
bool IsAcPair(char a, char b) {
    if (IsPhase(a) && IsPhase(b)) return a != b;
    // 'N' with 'N' fails because one side has to be a phase; a pair containing '+', '-' or '0'
    // fails as well.
    return (IsPhase(a) && b == 'N') || (a == 'N' && IsPhase(b));
}

// The three phases, each once.
bool IsPhaseOrder(char a, char b, char c) {
    // All three comparisons are needed: '1', '2', '1' passes a != b and b != c and is caught only
    // by a != c.
    return IsPhase(a) && IsPhase(b) && IsPhase(c) && a != b && b != c && a != c;
}

// Whether the phase order runs 1-2-3 (or a rotation of it).
bool IsCyclic(char a, char b) { return (a == '1' && b == '2') || (a == '2' && b == '3') || (a == '3' && b == '1'); }

// The label of a protective-earth terminal of a placed slot is right-aligned in two places.
void DrawEarthTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t) {
    std::string_view label = LabelText(view, k, t.ghostLabel);
    char padded[8];
    size_t n = 0;
    // A label of one character gets one space in front and an empty label becomes two spaces: "5"
    // turns into " 5", while "PE" is left as it is. At most two characters are written to the
    // buffer.
    if (view.m_bDrawPlaced == 1 && label.size() < 2) {
        for (size_t pad = label.size(); pad < 2; ++pad) padded[n++] = ' ';
        for (char c : label) padded[n++] = c;
        // From here on label refers to the local buffer, so it must not be kept beyond this
        // function.
        label = std::string_view(padded, n);
    }
    DrawTerminal(view, dc, s, x, y, t, label);
}

// Draws the terminals and collects the input letters, lets ConverterOutputs decide, feeds the
// wires, and draws the symbol last because its look depends on the state found in the same call. A
// single-phase transformer with '1' and 'N' at its inputs feeds '1' to terminal 3 and 'N' to
// terminal 4, and its state becomes 1.
void PaintConverter(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const ConverterDef& def) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, def.texts);
    const int cur = view.m_nCur;
    // A null index means that this call only draws: no terminal is sampled, no wire is fed and the
    // stored state stays as it was.
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;

    // Terminals; the converters record the slot of the wire found, to write their outputs.
    unsigned found = 0;
    // '0' matches none of the converter rules, and three places are as many as the widest rule
    // reads.
    char inputs[3] = {'0', '0', '0'};
    int nInputs = 0;
    int k = 1;
    for (const ConverterTerminal& t : def.terminals) {
        if (t.role == Role::Earth) {
            DrawEarthTerminal(view, dc, s, x, y, k, t.def);
        } else {
            DrawTerminal(view, dc, s, x, y, k, t.def, ix);
            // Bit k is set when terminal k touches a wire. For an Output, that bit decides further
            // down whether the slot in NetOf may be used.
            if (ix && SampleTerminal(view, *ix, k, LinkRecord::WireSlot) >= 0) found |= 1u << k;
            if (t.role == Role::Input && nInputs < 3) inputs[nInputs++] = TermOf(view, k)[cur][0];
        }
        ++k;
    }

    if (ix) {
        char outputs[3];
        // Set to 0 first, so that inputs which do not energise the converter and a feed that stops
        // halfway both leave it off.
        view.m_nState[cur] = 0;
        if (power::ConverterOutputs(def.type, std::span<const char>(inputs, static_cast<size_t>(nInputs)), outputs)) {
            int o = 0;
            k = 1;
            for (const ConverterTerminal& t : def.terminals) {
                if (t.role == Role::Output) {
                    // A terminal without a wire is skipped, but o still advances, so the letters
                    // stay with their terminals: if only terminal 4 of a rectifier is wired, it
                    // gets '-' and not '+'. When FeedWire returns false the call ends here, before
                    // the state becomes 1 and before the symbol is drawn.
                    if ((found & (1u << k)) && !FeedWire(view, NetOf(view, k)[cur], outputs[o])) return;
                    ++o;
                }
                ++k;
            }
            view.m_nState[cur] = 1;
        }
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, def.editList);
        return;
    }
    if (g_nPass != 7 || cur < 0 || cur >= view.m_nCount) return;
    const int state = view.m_nState[cur];
    if (def.look == StateLook::CoreLines) {
        view.m_crPen = kBlack;
        DrawCommands(view, dc, s, x, y, def.staticList);
        if (state != view.m_nPrevState[cur]) {
            view.m_nPrevState[cur] = state;
            view.m_crPen = StatePen(state == 1);
            DrawCommands(view, dc, s, x, y, def.stateList);
        }
    } else if (state != view.m_nPrevState[cur]) {
        view.m_nPrevState[cur] = state;
        view.m_crPen = state == 1 ? kLightGrey : kWhite;
        // The fill has to come before the symbol, whose lines inside the body it would otherwise
        // hide, and the pen goes back to black before they are drawn again.
        Draw(view, dc, s, x, y, def.bodyFill);
        view.m_crPen = kBlack;
        DrawCommands(view, dc, s, x, y, def.editList);
    }
}

// Row 1 is the anode and row 2 the cathode; PaintDiode relies on this when it reads m_szTerm1 and
// m_nNet2.
constexpr TerminalDef kDiodeTerminals[] = {{"NUME,+005,+000,", "13"}, {"NUME,+005,+045,", "14"}};
constexpr FamilyTexts kDiodeTexts{"-D", {"-020", "+022", '2'}, {"-020", "+037", '2'}};
constexpr symbol::Command kDiodeSymbol[] = {"LINE,+000,+000,+000,+060", "LINE,-012,+042,+013,+042",
                                        "POLI,-012,+018,+013,+018,+000,+042,-012,+018"};

}  // namespace

namespace power {

// Tests the inputs before writing, so out is untouched when the result is false, as it is for an
// unknown type. The size test stands in front of the letters so that a short span is not indexed
// past its end. Only type 3017 writes out[2]; after the other types a caller must not read it.
bool ConverterOutputs(int type, std::span<const char> in, char out[3]) {
    switch (type) {
    case 3012:  // single-phase transformer: the input letters, in their order
        if (in.size() < 2 || !IsAcPair(in[0], in[1])) return false;
        out[0] = in[0];
        out[1] = in[1];
        return true;
    case 3013:  // rectifier bridge
        if (in.size() < 2 || !IsAcPair(in[0], in[1])) return false;
        out[0] = '+';
        out[1] = '-';
        return true;
    case 3014: {  // single-phase supply unit: the phase (or first phase) at terminal 1
        if (in.size() < 2) return false;
        const char a = in[0], b = in[1];
        // The order counts here, unlike in IsAcPair: '1', '2' and '2', '3' pass, but '2', '1' and
        // 'N', '1' are refused.
        const bool ok = (a == '1' && (b == '2' || b == '3' || b == 'N')) || (a == '2' && (b == '3' || b == 'N')) ||
                        (a == '3' && b == 'N');
        if (!ok) return false;
        out[0] = '+';
        out[1] = '-';
        return true;
    }
    case 3017:  // three-phase transformer: the phase sequence of the input is kept
        if (in.size() < 3 || !IsPhaseOrder(in[0], in[1], in[2])) return false;
        out[0] = '1';
        // Two letters are enough, because IsPhaseOrder has already fixed the third. The output
        // starts at '1' whatever the input starts with: '2', '3', '1' gives '1', '2', '3', and
        // '3', '2', '1' gives '1', '3', '2'.
        if (IsCyclic(in[0], in[1])) {
            out[1] = '2';
            out[2] = '3';
        } else {
            out[1] = '3';
            out[2] = '2';
        }
        return true;
    case 3018:  // three-phase supply unit: any order of the three phases
        if (in.size() < 3 || !IsPhaseOrder(in[0], in[1], in[2])) return false;
        out[0] = '+';
        out[1] = '-';
        return true;
    default:
        return false;
    }
}

}  // namespace power

// These entry points differ only in the definition they pass on. A further converter needs a
// definition, a function like these and a case in ConverterOutputs.
void PaintTransformer(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintConverter(v, dc, z, x, y, kTransformer); }
void PaintRectifier(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintConverter(v, dc, z, x, y, kRectifier); }
void PaintPowerSupplyUnit(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintConverter(v, dc, z, x, y, kUnit); }
void PaintTransformer3Ph(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintConverter(v, dc, z, x, y, kTransformer3);
}
void PaintPowerSupplyUnit3Ph(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintConverter(v, dc, z, x, y, kUnit3);
}

// Unlike a converter, the diode feeds a whole net and not just the wire at its terminal, and in
// simulation it redraws its symbol in pass 7 without comparing the previous state.
void PaintDiode(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kDiodeTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, kDiodeTerminals, ix);
    const int cur = view.m_nCur;
    if (ix && ix->HasTargets()) {
        // A live anode feeds '+' into every wire and dot of the cathode's net; nothing passes
        // back, and a cathode that touches no wire feeds nothing.
        const char anode = view.m_szTerm1[cur][0];
        // Any other letter, 'N' and '-' among them, counts as not live and clears the state in the
        // branch below.
        if (IsPhase(anode) || anode == '+') {
            const int net = view.m_nNet2[cur];
            // Net 0 counts as no net. The state becomes 1 only when the cathode's net has targets
            // and FeedNet has returned true; a false from FeedNet ends the call before the symbol
            // is drawn.
            const bool feeds = net != 0 && !ix->NetTargets(net).empty();
            if (!FeedNet(view, *ix, net, '+')) return;
            if (feeds) view.m_nState[cur] = 1;
        } else {
            view.m_nState[cur] = 0;
        }
    }
    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kDiodeSymbol);
        return;
    }
    if (g_nPass != 7 || cur < 0 || cur >= view.m_nCount) return;
    view.m_crPen = StatePenOfSlot(view);
    DrawCommands(view, dc, s, x, y, kDiodeSymbol);
}
