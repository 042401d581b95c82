// What the two LOGO! family functions share: the terminal places of a drawing style, the
// evaluation of one call and the display overlays.
#pragma once

#include "families/common/family_frame.h"
#include "model/view.h"

class FamilyIndex;

namespace logo {

constexpr COLORREF kOrange = RGB(255, 128, 0);
constexpr COLORREF kLightBlue = RGB(150, 208, 255);

inline constexpr fam::FamilyTexts kTexts{"LOGO", {"+000", "-015", '0'}, {"+135", "-015", '2'}};

// Terminal places in model units from the origin.
struct Layout {
    int top[10];    // x of L1/L+, N/M, I1..I8 (on the origin's row)
    int bottom[8];  // x of Q1 first, Q1 second, .., Q4 second
    int bottomY;    // row of the output terminals
};
inline constexpr Layout kSymbolLayout{{3, 12, 21, 30, 39, 48, 66, 75, 84, 93}, {3, 12, 30, 39, 57, 66, 84, 93}, 96};
inline constexpr Layout kPictureLayout{{12, 18, 24, 30, 36, 42, 54, 60, 66, 72}, {12, 18, 30, 36, 48, 54, 66, 72}, 102};

// What one call found and decided.
struct Evaluation {
    char supplyL = '0';
    char supplyN = '0';
    bool supplied = false;
    char in[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};  // input letters (pass 7)
    char q[4] = {'0', '0', '0', '0'};                       // Q1..Q4: '1' closed
    // Input k lights (its letter is the L1/L+ letter); on an unsupplied module none does.
    bool InputLit(int k) const { return supplied && in[k] == supplyL; }
};

// Whether a pair of supply letters (L1/L+, N/M) supplies the module.
bool Supplies(char l, char n);

// The evaluation of the module in m_nCur while simulating: supply, inputs (pass 7), outputs
// and relays, link exchange. False when a clash stopped the simulation (the call must end).
bool Evaluate(CZentorvikView& view, const Layout& layout, Evaluation& e);

// Run before every evaluation sweep. The input levels a module took at its last pass 7
// (m_nAux2, bit k - 1 for Ik; m_nAux3 1 while not handed on) reach the blocks named after
// its inputs here, before the first sweep of the next tick, and not in the middle of the
// pass-7 sweep: every block, whether it lies before or after the module in slot order, so
// sees the inputs of one pass 7 throughout the next tick, and a press lasting one tick
// reaches the logic outputs at their pass 7. Modules in slot order (the later one decides for
// a block both serve).
void HandOverInputs(CZentorvikView& view);

// The status lamp's pen: orange while supplied, linked and the link is up; green while
// supplied and linked with the link down; grey otherwise.
COLORREF LampColour(const CZentorvikView& view, const Evaluation& e);

// Pen width of the display contents: 1, or twice the print line width while printing.
void SetDisplayPenWidth(CZentorvikView& view);

// Prepares the display texts, drawn straight on the device context and unturned: "Courier
// New" of `tenthsPerZoom` x zoom tenths of a point, transparent, left-top aligned, in the pen
// colour. Answers the font to select again afterwards.
CFontSpec BeginDisplayText(CZentorvikView& view, CDC& dc, double zoom, int tenthsPerZoom);
// The device point of model point (mx, my) with the document's drawing offsets.
int DeviceX(const CZentorvikView& view, double mx, double zoom);
int DeviceY(const CZentorvikView& view, double my, double zoom);

}  // namespace logo
