// What the PLC module families share: their type codes, the bit names of the I/O modules,
// the table of the slots each module reaches by designation, the letters at a terminal for
// the current call, the clash-checked feed of a terminal or a net, and the texts that the
// I/O modules print with the device context.
#pragma once

#include <span>
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"

namespace plc {

constexpr int kS7 = 10203;
constexpr int kInputModule = 10204;
constexpr int kOutputModule = 10205;
constexpr int kCpu = 10206;
constexpr int kSupplyM = 10207;
constexpr int kSupplyL = 10208;
constexpr int kGrafcetAction = 10103;

constexpr bool IsPlcModule(int type) { return type >= kS7 && type <= kSupplyL; }
// The ladder inputs a PLC input sets and the ladder outputs a PLC output follows:
// IsLadderInput and IsLadderOutput (model/types.h).

// The letter of a terminal that no wire touches in this call.
constexpr char kNoLetter = '\x01';

// The image element (byte x 8 + bit, 0..63) that a designation names: "I[b][k]" or "I1".."I8"
// for prefix 'I', the same with 'Q'; -1 for any other designation.
int BitOfName(std::string_view name, char prefix);

// The S7-1200's inputs I0.0..I1.5 (14) and outputs Q0.0..Q1.1 (10): names and image elements.
constexpr int kS7Inputs = 14;
constexpr int kS7Outputs = 10;
std::string_view S7InputName(int i);
std::string_view S7OutputName(int q);
// Input i and output q are image element i and q: I0.0..I0.7 and Q0.0..Q0.7 are byte 0,
// I1.0..I1.5 and Q1.0, Q1.1 byte 1 from bit 0.

// The slots a PLC module reaches by designation, worked out once per build of the view's
// shared tables (FamilyIndex), whose check covers the types, removal flags, designations and,
// for the types below, the function texts it reads (see RegisterPlcFamilies).
struct Reach {
    // S7-1200 input i (0..13): the ladder inputs of its name that belong to the module.
    std::span<const int> s7Inputs[kS7Inputs];
    // S7-1200 output q (0..9): the ladder outputs and the GRAFCET actions of its name that
    // belong to the module, slot order.
    std::span<const int> s7Outputs[kS7Outputs];
    std::span<const int> s7Actions[kS7Outputs];
    // Input module: ladder inputs of its designation; output module: ladder outputs.
    std::span<const int> ladder;
    // I/O module: the last supply block in slot order whose function text equals its own, or -1.
    int supply = -1;
    // I/O module: the image element its designation names, or -1.
    int bit = -1;
};
const Reach& ReachOf(CZentorvikView& view, int slot);
// Live input (10204) and output (10205) modules whose designation names a bit, slot order.
std::span<const int> BitInputModules(CZentorvikView& view);
std::span<const int> BitOutputModules(CZentorvikView& view);
// Live S7-1200 modules and input modules, slot order: the slots that take inputs at pass 7.
std::span<const int> InputTakers(CZentorvikView& view);

// Run before every evaluation sweep. What an S7-1200 or an input module took at its last pass 7
// reaches the ladder inputs of the names it serves here, before the first sweep of the next
// tick, and not in the middle of the pass-7 sweep: every ladder input, whether it lies before
// or after the module in slot order, so sees the inputs of one pass 7 throughout the next
// tick, and a press lasting one tick reaches the rung's outputs at their pass 7. The modules
// are served in slot order (the later one decides for a name both serve).
//   S7-1200: m_nAux2 the 14 input levels (bit i for input i), m_nAux3 1 while not handed on;
//   input module: m_nAux2 the state it took, m_nValue the state it handed on last.
void HandOverInputs(CZentorvikView& view);

// The live sampled wires ending at model point (mx, my), slot order; publishes the point
// (device units from the integer zoom and the symbol offset, and model units) as the
// terminal point of the current slot.
std::span<const int> WiresAtPoint(CZentorvikView& view, const FamilyIndex& ix, int mx, int my, int devX, int devY);

// The letter of the last wire of the list, or kNoLetter for none.
char LastLetter(const CZentorvikView& view, std::span<const int> wires);

// Writes `letter` into each wire of the list after the clash check against its present
// letter. Answers false when the check stopped the simulation (the call must end at once).
bool FeedWires(CZentorvikView& view, std::span<const int> wires, char letter);
// The same for every wire and connection dot of net `net` (nothing for a net below 1).
bool FeedNetChecked(CZentorvikView& view, const FamilyIndex& ix, int net, char letter);

// The three free texts of an I/O module or supply block, drawn with the device context in
// Courier New centred under the model points (X, Y + dy[k]); nothing on a context that draws
// nothing or for a preview.
void DrawFreeTexts(CZentorvikView& view, CDC& dc, double zoom, const int (&dy)[3]);

}  // namespace plc
