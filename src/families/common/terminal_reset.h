// What the Stop hooks of the families give back to a component's terminals.
#pragma once

class CZentorvikView;

namespace fam {

// Leaves the terminals of slot `slot` as Simulate starts a component's: terminal 9 without a
// letter and all nine net records at kNoWire. Stop itself clears the letters of terminals 1
// to 8 and the net records 7 to 9 only.
void ResetTerminals(CZentorvikView& view, int slot);

}  // namespace fam
