#include "families/common/poles.h"

#include "families/common/terminals.h"
#include "model/view.h"

namespace fam {

void FeedNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal) {
    if (net == 0 || (IsStarMark(letter) && view.StarMarksVoid(net))) return;
    const std::span<const int> targets = ix.NetTargets(net);
    if (fedTerminal >= 1 && fedTerminal <= 9) {
        SlotArray<Letter2>& mark = TermOf(view, fedTerminal);
        for (int t : targets) {
            view.m_szPotential[t][0] = letter;
            mark[t][0] = '*';
        }
    } else {
        for (int t : targets) view.m_szPotential[t][0] = letter;
    }
}

void PassIntoNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal) {
    if (net == 0 || (IsStarMark(letter) && view.StarMarksVoid(net))) return;
    const std::span<const int> targets = ix.NetTargets(net);
    SlotArray<Letter2>* mark = fedTerminal >= 1 && fedTerminal <= 9 ? &TermOf(view, fedTerminal) : nullptr;
    for (int t : targets) {
        char& held = view.m_szPotential[t][0];
        if (held != letter && !JoinTakesLetter(held, letter)) continue;
        held = letter;
        if (mark) (*mark)[t][0] = '*';
    }
}

void VoidAcross(CZentorvikView& view, int netA, char a, int netB, char b) {
    if (view.m_bAnyStarVoid == 0) return;
    if (IsStarMark(b) && view.StarMarksVoid(netA)) view.VoidStarMarks(netB);
    if (IsStarMark(a) && view.StarMarksVoid(netB)) view.VoidStarMarks(netA);
}

bool ConductPoles(CZentorvikView& view, const FamilyIndex& ix, std::span<const Pole> poles, PoleRule rule) {
    // The rule runs once per wire or dot of the slot table; without any, nothing happens.
    if (!ix.HasTargets()) return true;
    const int cur = view.m_nCur;
    auto letter = [&](int k) { return TermOf(view, k)[cur][0]; };
    auto net = [&](int k) { return NetOf(view, k)[cur]; };

    if (rule.clash) {
        for (const Pole& p : poles) {
            const char a = letter(p.a), b = letter(p.b);
            if (a != b) view.CheckPotentialConflict(a, b);  // equal letters never clash
            if (view.m_bSimulating != 1) return false;
        }
    }
    // A star mark on one side of a pole whose other net is void is void too.
    if (view.m_bAnyStarVoid != 0) {
        for (const Pole& p : poles) VoidAcross(view, net(p.a), letter(p.a), net(p.b), letter(p.b));
    }
    for (const Pole& p : poles) {
        if (!p.star) continue;
        const char a = letter(p.a), b = letter(p.b);
        if (a == 'Y' && b == 'y')
            PassIntoNet(view, ix, net(p.b), 'Y', rule.fedMark ? p.b : 0);
        else if (a == 'y' && b == 'Y')
            PassIntoNet(view, ix, net(p.a), 'Y', rule.fedMark ? p.a : 0);
    }
    for (const Pole& p : poles) {
        const char a = letter(p.a), b = letter(p.b);
        if (a == b) continue;
        if (TakesLetter(b, a))
            PassIntoNet(view, ix, net(p.b), a, rule.fedMark ? p.b : 0);
        else if (TakesLetter(a, b))
            PassIntoNet(view, ix, net(p.a), b, rule.fedMark ? p.a : 0);
    }
    return true;
}

}  // namespace fam
