// The moves of the token that the GRAFCET families share, and their drawing frame.
#pragma once

#include "families/common/family_frame.h"
#include "families/grafcet/pace.h"
#include "families/grafcet/sequence_index.h"

namespace grafcet {

// Sets a link line's or bar's letter.
inline void SetToken(CZentorvikView& v, int i, bool on) { SetLetter(v.m_szPotential[i], on ? kToken : static_cast<char>(POT_NONE)); }

// Every link line of L's net takes L's state, and with `letter` L's letter too.
inline void SpreadNet(CZentorvikView& v, const SequenceIndex& ix, int L, bool letter) {
    const int state = v.m_nState[L];
    const char c = v.m_szPotential[L][0];
    for (int m : ix.NetLinks(L)) {
        v.m_nState[m] = state;
        if (letter) SetLetter(v.m_szPotential[m], c);
    }
}

// The slot a link line's state names as the token's origin, when that is a live step, macro
// step or input link; -1 otherwise (a state left from an earlier token, or one a file or a
// hostile sheet put there, names nothing).
inline int OriginOf(const CZentorvikView& v, int link) {
    const int o = v.m_nState[link];
    return IsLive(v, o) && IsTokenOrigin(v.m_nType[o]) ? o : -1;
}
// A step or an initial step: the elements whose activity the token on a link line stands for
// while they are active.
constexpr bool IsStepType(int type) { return type == kInitialStep || type == kStep; }

// The origin a transition gives the token it writes on a link line: no step stands behind it
// any more (the transition took the token from its steps when it fired).
constexpr int kNoOrigin = -1;

// The token on a link line to a transition under it: stale when the step that put it there is
// no longer active, not yet to be taken while that step has not been shown active in an
// earlier paint (pace.h), ready otherwise (a step shown active before; an input link, a macro
// step or a transition that passed it on).
enum class Token { Stale, NotYet, Ready };
inline Token TokenOn(const CZentorvikView& v, int link) {
    const int o = OriginOf(v, link);
    if (o < 0 || !IsStepType(v.m_nType[o])) return Token::Ready;
    if (v.m_nState[o] != 1) return Token::Stale;
    return StepSettled(v, o) ? Token::Ready : Token::NotYet;
}

// Deactivates the origin of the token on link line `link` (and, with `prev`, clears its AND-bar
// mark); answers the origin, or -1 when there is none.
inline int ClearOrigin(CZentorvikView& v, int link, bool prev = false) {
    const int o = OriginOf(v, link);
    if (o < 0) return -1;
    v.m_nState[o] = 0;
    if (prev) v.m_nPrevState[o] = 0;
    return o;
}

// Draws step, initial step or macro step `step` again in the colour of its state, without its
// rules: for a step that another element left in the last pass of a paint after the step had
// been drawn in it (nothing for other slots, nor on a context that draws nothing).
void RedrawStep(CZentorvikView& view, CDC& dc, double zoom, int step);

// Draws a terminal of the current slot and answers the model point it published.
struct Point {
    int x, y;
};
Point Terminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& t,
               const FamilyIndex* fix);

// The number or name of an element: "TEXT,x,y,ttttt,3" with the slot's designation when shown,
// the preview's text in the preview.
void DrawName(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view fx, std::string_view fy,
              char align, std::string_view ghost);

}  // namespace grafcet
