// The power family: sources (3000-3011, earth 3015, battery 3019), converters (3012-3014,
// 3016-3018), the socket outlet (3020), connection elements (4001, 4003, 4004, 4011-4017) and
// fuses (5000-5004). Every function draws its component and, while the view simulates,
// evaluates it (see families/common).
#pragma once

#include <span>

class CZentorvikView;
class CDC;

// Sources.
void PaintSupplyL(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyPE(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyLN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyL1L2L3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyL1L2L3PE(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyL1L2L3N(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyL1L2L3NPE(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyDcPlus(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyDcMinus(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyDcPlusMinus(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSupplyLNPE(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintEarth(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBattery(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Converters and diode.
void PaintTransformer(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintRectifier(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPowerSupplyUnit(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDiode(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTransformer3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPowerSupplyUnit3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Socket outlet.
void PaintSocket(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Connection elements. The wire pass calls PaintJunctionDot for dots and round terminals and
// the inlet families for the hose inlets.
void PaintJunctionDot(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintHoseInletA(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintHoseInletB(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTerminalSquare(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTerminalRound(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTerminalRound2(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTerminalRound3(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTerminalRound4(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintConnectorOut(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintConnectorIn(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Fuses.
void PaintFuse1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuse1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuse2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuse3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuse3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace power {

// The letters a converter (3012, 3013, 3014, 3017, 3018) writes for the letters at its input
// terminals (in terminal order): true and the output letters in terminal order when the
// inputs energise it, false otherwise.
bool ConverterOutputs(int type, std::span<const char> inputs, char outputs[3]);

// Whether the letters at the socket's two terminals form a supply pair.
bool IsSupplyPair(char a, char b);

}  // namespace power
