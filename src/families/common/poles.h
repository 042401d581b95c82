// Pole conduction: a conducting pole joins the nets on its two sides. With exactly one side
// fed (its terminal letter other than '0'), the fed letter goes into every wire and connection
// dot of the other side's net, also those that do not touch the device; with both sides fed
// only the clash check acts, except that a side holding a letter that gives way to the other
// side's (TakesLetter: a motor's winding mark, a phase behind series elements) takes it. A
// letter passed on goes only into the wires of the net that take it (PassIntoNet).
// Poles are given as terminal pairs of the family's own slot, read from the terminal members
// that the sampling filled earlier in the same call.
#pragma once

#include <cstdint>
#include <span>

#include "families/common/family_index.h"

class CZentorvikView;

namespace fam {

struct Pole {
    std::uint8_t a;      // terminal number of one side (1..9)
    std::uint8_t b;      // terminal number of the other side
    bool star = false;   // carries the star point: 'Y' against 'y' feeds 'Y' into the 'y' side
};

struct PoleRule {
    // Two fed sides go to CheckPotentialConflict (pole order, before any pole writes).
    bool clash = true;
    // A fed net also gets the mark '*' in the letter member of the dead terminal's number at
    // every wire and dot written.
    bool fedMark = false;
};

// Applies the rule to the conducting poles of the current slot (m_nCur). The caller decides
// which poles conduct. Nothing happens when no wire or dot exists at all. A dead side whose
// terminal touches no wire (net record 0) is fed nothing. Answers false when a clash stopped
// the simulation; the call must then end.
bool ConductPoles(CZentorvikView& view, const FamilyIndex& ix, std::span<const Pole> poles, PoleRule rule = {});

// Writes `letter` into every wire and connection dot of `net` (nothing for net 0); with
// fedTerminal 1..9 also the fed mark in that terminal's letter member of each.
void FeedNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal = 0);

// What a conducting element passes into the net of its unfed side: `letter` goes into every wire
// and connection dot of `net` that takes it where two letters meet (JoinTakesLetter), with the
// fed mark as FeedNet writes it; a wire already holding a letter that gives way to none keeps
// it (the net is fed from elsewhere too, and where the two letters meet the wire pass checks
// them).
void PassIntoNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal = 0);

// A conducting element between net `netA`, whose terminal read `a`, and net `netB`, whose
// terminal read `b`: a star mark on one side is void when the other side's net is
// (CZentorvikView::VoidStarMarks). FeedNet and PassIntoNet bring no star mark into a void net.
void VoidAcross(CZentorvikView& view, int netA, char a, int netB, char b);

}  // namespace fam
