// The logic gates, the ladder-style logic contacts, edges and outputs, the test input and the
// state indicator. What they share with the other logic blocks is in logic_common.h (and the
// parts it includes); when a contact conducts, in contact_rule.h.
//
// Members of a gate: the letters and net numbers of its inputs in m_szTerm1.. / m_nNet1..,
// then the output's letter, the slot index of the wire at the output and its net number.
// Members of a contact: input and output letters and nets in m_szTerm1/2 and m_nNet1/2, its
// powered flag in m_nNet3 (-1 while it passes a 1), whether it fed its output net at its last
// visit in m_nNet4 (1 then), an edge's memory in m_nValue (contact_rule.h).
// Members of an output: the input's direct-join mark in m_nNet1, its energised flag in
// m_nValue (assign: at the last pass 7; set 1, reset 2 where energised at its last evaluation),
// and a set's or reset's record of a pulse since its latch was last decided in m_nAux1
// (outputs.cpp).
#pragma once

class CZentorvikView;
class CDC;
class FamilyIndex;

namespace fam {
struct TerminalDef;
}

namespace logic {

enum class GateRule { And, Or, Nand, Nor, Inv, Xor };

// The last pass at which a gate samples its inputs: the OR gates sample at it, the other gates
// before it (the inverter in every pass), which gates.cpp checks of its table. What a gate
// changes there the blocks behind it meet in the next sweep, the set and reset outputs at their
// visits in it, before their latch is decided (kLatchSweep, outputs.cpp).
inline constexpr int kLastGateSamplingPass = 4;

// A gate rule on the letters of its inputs ('+' is 1, any other letter 0).
bool GateOutput(GateRule rule, const char* letters, int inputs);

// What a gate type is: its rule and its pins (the inputs, pins 1..inputs, then the output).
struct GateShape {
    GateRule rule;
    int inputs;
    const fam::TerminalDef* in;  // `inputs` of them
    const fam::TerminalDef* out;
};
// The shape of gate type `type` (IsLogicGate); false for any other type.
bool GateShapeOf(int type, GateShape& shape);

// What the start-up settle needs of a logic contact type: its input and output pins and the
// direct-join sources its input takes. False for any other type.
struct ContactPins {
    const fam::TerminalDef* in;
    const fam::TerminalDef* out;
    unsigned sources;
};
bool ContactPinsOf(int type, ContactPins& pins);

// Whether the logic contact in `slot` fed its output net at its last evaluation (its visit, a
// drive again behind its feeder, the start-up settle): the flag m_nNet4 holds, named here once.
bool ContactFeedsOutput(const CZentorvikView& view, int slot);

// The drive of the logic contact in slot m_nCur on what its pins' members hold, as its visit
// makes it outside the last pass: '+' into its output net while it passes a 1, what it fed taken
// back when it no longer does. It carries nothing into the next tick (the start-up settle's
// drive). False when a clash stopped the simulation.
bool DriveLogicContact(CZentorvikView& view, const FamilyIndex& ix);

// The designation copy of the assign output in `slot`, as its visit makes it before evaluating:
// its state into the contactors and logic contacts of its name (before every sweep, through the
// coupling hook).
void CoupleLogicAssign(CZentorvikView& view, int slot);

// The set and reset outputs' latches (outputs.cpp), before every sweep once its look is taken:
// decided before the tick's sweep kLatchSweep from what their outputs recorded, and copied into
// the contacts and contactors of their names before every sweep.
void DecideLatches(CZentorvikView& view);

}  // namespace logic

void PaintLogicAnd2(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicAnd3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicAnd4(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicAnd5(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicOr2(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicOr3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicOr4(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicOr5(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNand2(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNand3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNand4(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNand5(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNor2(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNor3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNor4(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicNor5(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicInv(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicExor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintLogicContactNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicContactNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicRisingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicFallingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicAssign(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicSet(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicReset(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintLogicTest(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicIndicator(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
