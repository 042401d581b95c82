// Pole conduction: a conducting pole joins the nets on its two sides. At every visit the
// element records the poles it closes (none when it is open) as paths of the conduction groups
// (engine/conduction.h); with exactly one side fed (its terminal letter other than '0'), the
// fed letter goes into every wire and connection point of the other side's run that takes it,
// and on across every closed path behind it, also into wires that do not touch the device;
// with both sides fed only the clash check acts, except that a side holding a letter that gives
// way to the other side's (TakesLetter: a motor's winding mark, a phase behind series elements)
// takes it. Poles are given as terminal pairs of the family's own slot, read from the terminal
// members that the sampling filled earlier in the same call.
#pragma once

#include <cstdint>
#include <span>

#include "engine/conduction.h"
#include "families/common/family_index.h"
#include "model/view.h"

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
    // With fedMark, the terminals whose members take the mark on the a and b sides of every
    // pole (0: the pole's own terminals).
    std::uint8_t markA = 0, markB = 0;
};

// ConductPoles for at least one pole: records the paths of the poles by one number that packs
// the poles and the rule (the shape, engine/conduction.h), then feeds and checks them.
bool ConductClosedPoles(CZentorvikView& view, std::span<const Pole> poles, PoleRule rule);

// Applies the rule to the poles of the current slot (m_nCur) that conduct now (at most four): the caller
// passes every visit, with no pole when none conducts, so that an element that opened drops
// its paths (and takes back what crossed them). Nothing happens when no wire or dot exists at
// all. A dead side whose terminal touches no wire (net record 0) is fed nothing. Answers false
// when a clash stopped the simulation; the call must then end.
inline bool ConductPoles(CZentorvikView& view, const FamilyIndex& ix, std::span<const Pole> poles, PoleRule rule = {}) {
    // The rule runs once per wire or dot of the slot table; without any, nothing happens.
    if (!ix.HasTargets()) return true;
    if (poles.empty()) {
        conduction::Record(view, view.m_nCur, 0, 0, [](int) { return conduction::Path{}; });
        return true;
    }
    return ConductClosedPoles(view, poles, rule);
}

// Writes `letter` into the wire or connection point `w`, whatever it holds, as a source or a
// converter drives its output; the letter then settles over the wire's run and goes on across
// the closed paths there. False when a clash stopped the simulation.
inline bool FeedWire(CZentorvikView& view, int w, char letter) {
    char& held = view.m_szPotential[w][0];
    if (held == letter) return true;
    held = letter;
    return conduction::Settle(view, w);
}

// Writes `letter` into every wire and connection dot of `net` (nothing for net 0), whatever
// they hold; with fedTerminal 1..9 also the fed mark in that terminal's letter member of each.
// The letter then settles over the net's run and goes on across the closed paths there. False
// when a clash stopped the simulation.
bool FeedNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal = 0);

// What a conducting element passes into the net of its unfed side: `letter` goes into every wire
// and connection point of `net`'s run that takes it where two letters meet (JoinTakesLetter),
// with the fed mark as FeedNet writes it, and on across the closed paths behind it; a wire
// already holding a letter that gives way to none keeps it. False when a clash stopped the
// simulation.
bool PassIntoNet(CZentorvikView& view, int net, char letter, int fedTerminal = 0);

// A conducting element between net `netA`, whose terminal read `a`, and net `netB`, whose
// terminal read `b`: a star mark on one side is void when the other side's net is
// (CZentorvikView::VoidStarMarks). FeedNet and PassIntoNet bring no star mark into a void net.
void VoidAcross(CZentorvikView& view, int netA, char a, int netB, char b);

}  // namespace fam
