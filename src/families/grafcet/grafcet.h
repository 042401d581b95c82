// GRAFCET sequences: steps, initial steps and macro steps (10100, 10101, 10111), the
// transition (10102) and the input and output links (10107, 10108). The token is shown as the
// letter 'N' on a link line (10106) or an AND bar (10112); a link line's m_nState names the
// slot that put it there. Every function draws its element; the charts' marking moves once per
// tick from the sheet's structure (chart.h, sequence_index.h).
#pragma once

class CZentorvikView;
class CDC;

void PaintGrafcetInitialStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetMacroStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetTransition(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetInputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintGrafcetOutputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace grafcet {

// Adds to what the shared lookup tables' check covers (family_index.h) the slot members the
// GRAFCET tables read beyond those it covers for every slot: the second point of the
// transitions, the second point and net number of the GRAFCET lines, the condition of the
// actions, and the label texts and flags (texts and numbers 1..9) of the slots whose labels a
// receptivity names. Runs once: the registration calls it, and so does each of these tables
// when it is made, for a sheet evaluated before the dispatch table was filled.
void KeyTableMembers();

}  // namespace grafcet
