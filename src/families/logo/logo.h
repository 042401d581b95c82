// The LOGO! logic module (10202): two supply terminals, eight inputs I1..I8 and four relay
// outputs Q1..Q4. While simulating it joins the wired circuit to the logic diagram of its
// sheet: the levels at its inputs set the logic contacts and test inputs named "I1".."I8",
// and the logic outputs, indicators and GRAFCET actions named "Q1".."Q4" close its relays.
// A block belongs to a module when its function text is empty or the module's designation.
//
// Two family functions share that logic: PaintLogoSymbol draws picture style 0, a line
// drawing, PaintLogoPicture styles 1..3, pictures of the device with overlays. The terminal
// points lie at fixed model points that do not turn with the symbol.
//
// Members: m_nLineSize the link flag, m_nParam7 / m_nParam8 the directions of the input and
// output exchange (0 read from the PLC, 1 write to it), m_strContent the PLC's address;
// m_szTerm1..8 / m_nNet1..8 the letters and nets last sampled at Q1 first, Q1 second, ..,
// Q4 second; m_strText9 the input levels of the line drawing ('1'/'0', I1 first, pass 7);
// m_nAux2 / m_nAux3 the input levels taken at pass 7 and whether the blocks named after the
// inputs are still to take them (logo::HandOverInputs, before the next sweep).
// The output bits received in all-files mode are the view's m_strLogoOutBits, so the address
// is never overwritten.
#pragma once

class CZentorvikView;
class CDC;

void PaintLogoSymbol(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogoPicture(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace logo {

// The PLC link's exchange for the module in m_nCur: by the module's m_nParam7 and m_nParam8
// it reads or writes the input and output images, and clears g_bLogoLinkOk when a request
// fails. The link installs it; while none is installed nothing is exchanged. The module calls
// it in every pass while g_bLogoLinkOk is 1, with m_nCur naming itself.
using LinkExchange = void (*)(CZentorvikView& view);
void SetLinkExchange(LinkExchange fn);

}  // namespace logo
