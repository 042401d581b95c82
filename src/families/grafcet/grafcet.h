// GRAFCET sequences: steps, initial steps and macro steps (10100, 10101, 10111), the
// transition (10102) and the input and output links (10107, 10108). The token is the letter
// 'N' on a link line (10106) or an AND bar (10112); a link line's m_nState names the slot that
// put it there. Every function draws its element and, while the view simulates, moves the
// token by the geometry of the sheet (which terminal point lies on which line).
#pragma once

class CZentorvikView;
class CDC;

void PaintGrafcetInitialStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetMacroStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetTransition(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetInputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetOutputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
