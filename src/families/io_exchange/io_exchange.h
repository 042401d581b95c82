// The I/O exchange blocks: the input block (10200) and the output block (10201). Each stands
// for one byte (m_nVariant, 0..7) of the I/O images and names its eight bits in m_strText1..
// m_strText8. While simulating, the input block takes in the other program's record in every
// pass and gives every component named after one of its bits that bit's value as its state;
// the output block, at pass 7, sets its bits from the states of the components so named and
// packs them into its output byte, and the output block of the highest byte writes the record.
// The blocks keep no state of their own and have no terminals.
#pragma once

class CZentorvikView;
class CDC;
class FamilyTable;

void PaintIoExchangeIn(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintIoExchangeOut(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace ioxchg {

// Whether a byte number names a row of the images.
constexpr bool IsByte(int b) { return b >= 0 && b <= 7; }
constexpr bool IsExchangeBlock(int type) { return type == 10200 || type == 10201; }

}  // namespace ioxchg
