// Driving a logic block's output (drive.cpp). A 1 is written as '+' into the one wire joined at
// the output pin; a 0 writes '0' into that wire and into every wire and connection dot of its
// net. Nothing is written while the output has not been joined in this run. What a block drove
// then reaches the logic contacts behind it in the same sweep (contact_walk.h).
#pragma once

#include "families/common/family_index.h"
#include "families/logic/contact_walk.h"
#include "model/view.h"

namespace logic {

// Drives output pin k of the current slot (its slot index in m_nNet<k>, its net in
// m_nNet<k+1>): '+' into that wire for a 1; '0' into it and every wire and connection dot of
// its net for a 0. Nothing while the output is not joined in this run. Then passes what it
// drove on through the logic contacts fed by it (PassOnThroughContacts).
void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, int k, bool one);
// The same drive without passing anything on (the start-up settle, which orders the contacts
// itself).
void DriveOutputNet(CZentorvikView& view, const FamilyIndex& ix, int k, bool one);

// Writes `letter` into the wire whose slot index is `wire` (nothing for an index that names
// no live wire or connection dot below the count).
void WriteWire(CZentorvikView& view, int wire, char letter);

}  // namespace logic
