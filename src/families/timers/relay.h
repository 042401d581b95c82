// What the timer relays and the time switch share: the coil-like start of a call.
#pragma once

class CZentorvikView;
class CDC;

namespace timers {

// The start of a call of a device with the supply terminals A1 and A2 and the designation
// "-K": texts, the state colour, both terminals and, when the call evaluates, the coupling of
// its state into the contacts of its designation.
struct RelayStart {
    bool evaluates = false;
    bool fed = false;    // A1/A2 see a supply pair
    bool wasOn = false;  // the state the labels were drawn in
};
RelayStart BeginRelay(CZentorvikView& view, CDC& dc, double s, int x, int y);
// After the call decided its state: A1 and A2 again in the colour of the state it leaves,
// where it changed (fam::ShowLabelsInState).
void ShowRelayLabels(CZentorvikView& view, CDC& dc, double s, int x, int y, const RelayStart& start);

}  // namespace timers
