/*
 * Turns an output pin's level into wire letters: both entry points check the pin number and share
 * DriveNet, and DriveOutput also hands the driven net to the contact walk.
 */
#include "families/logic/drive.h"

#include <algorithm>

#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "model/globals.h"

namespace logic {

void WriteWire(CZentorvikView& view, int wire, char letter) {
    // The range test comes first because `wire` indexes the slot arrays on the next line.
    if (wire < 0 || wire >= view.ScanCount() || wire >= kSlotCount) return;
    if (view.m_nType[wire] < 1 || view.m_bDeleted[wire] != 0 || !IsConductionTarget(view.m_nType[wire])) return;
    fam::FeedWire(view, wire, letter);
}

namespace {

// DriveOutputNet for pin k in 1..8 of slot `cur`; answers the net it drove (0: none).
inline int DriveNet(CZentorvikView& view, const FamilyIndex& ix, int cur, int k, bool one) {
    const int wire = fam::NetOf(view, k)[cur];
    if (wire < 0) return 0;  // not joined in this run
    // A negative net becomes 0, meaning none; pin 8 reads NetOf 9 here.
    const int net = std::max(fam::NetOf(view, k + 1)[cur], 0);
    if (one) {
        WriteWire(view, wire, '+');
        return net;
    }
    WriteWire(view, wire, '0');
    if (net > 0) fam::FeedNet(view, ix, net, '0');
    return net;
}

}  // namespace

void DriveOutputNet(CZentorvikView& view, const FamilyIndex& ix, int k, bool one) {
    if (k >= 1 && k <= 8) DriveNet(view, ix, view.m_nCur, k, one);
}

void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, int k, bool one) {
    if (k < 1 || k > 8) return;
    const int cur = view.m_nCur;
    // As an argument, the drive finishes before the walk starts; an unjoined pin passes net 0.
    PassOnThroughContacts(view, ix, cur, DriveNet(view, ix, cur, k, one));
}

}  // namespace logic
