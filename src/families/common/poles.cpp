#include "families/common/poles.h"

#include "engine/conduction.h"
#include "families/common/terminals.h"
#include "model/view.h"

namespace fam {

bool FeedNet(CZentorvikView& view, const FamilyIndex& ix, int net, char letter, int fedTerminal) {
    if (net == 0 || (IsStarMark(letter) && view.StarMarksVoid(net))) return true;
    const std::span<const int> targets = ix.NetTargets(net);
    bool changed = false;
    if (fedTerminal >= 1 && fedTerminal <= 9) {
        SlotArray<Letter2>& mark = TermOf(view, fedTerminal);
        for (int t : targets) {
            changed = changed || view.m_szPotential[t][0] != letter;
            view.m_szPotential[t][0] = letter;
            mark[t][0] = '*';
        }
    } else {
        for (int t : targets) {
            changed = changed || view.m_szPotential[t][0] != letter;
            view.m_szPotential[t][0] = letter;
        }
    }
    return !changed || conduction::SettleNet(view, net);
}

bool PassIntoNet(CZentorvikView& view, int net, char letter, int fedTerminal) {
    return conduction::PassIntoNet(view, net, letter, fedTerminal);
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

    conduction::Path paths[8];
    const std::size_t n = poles.size() < std::size(paths) ? poles.size() : std::size(paths);
    for (std::size_t i = 0; i < n; ++i) {
        const Pole& p = poles[i];
        const std::uint8_t markA = rule.markA != 0 ? rule.markA : p.a, markB = rule.markB != 0 ? rule.markB : p.b;
        paths[i] = {net(p.a), net(p.b), static_cast<std::uint8_t>(rule.fedMark ? markA : 0),
                    static_cast<std::uint8_t>(rule.fedMark ? markB : 0), p.star, rule.clash};
    }
    conduction::Record(view, cur, std::span<const conduction::Path>(paths, n));
    if (n == 0) return true;

    if (rule.clash) {
        for (std::size_t i = 0; i < n; ++i) {
            const char a = letter(poles[i].a), b = letter(poles[i].b);
            if (a != b) view.CheckPotentialConflict(a, b);  // equal letters never clash
            if (view.m_bSimulating != 1) return false;
        }
    }
    // A star mark on one side of a pole whose other net is void is void too.
    if (view.m_bAnyStarVoid != 0) {
        for (std::size_t i = 0; i < n; ++i)
            VoidAcross(view, net(poles[i].a), letter(poles[i].a), net(poles[i].b), letter(poles[i].b));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Pole& p = poles[i];
        if (!p.star) continue;
        const char a = letter(p.a), b = letter(p.b);
        const int index = static_cast<int>(i);
        if (a == 'Y' && b == 'y' && !conduction::PassAcross(view, cur, index, true, 'Y')) return false;
        if (a == 'y' && b == 'Y' && !conduction::PassAcross(view, cur, index, false, 'Y')) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Pole& p = poles[i];
        const char a = letter(p.a), b = letter(p.b);
        if (a == b) continue;
        const int index = static_cast<int>(i);
        if (TakesLetter(b, a)) {
            if (!conduction::PassAcross(view, cur, index, true, a)) return false;
        } else if (TakesLetter(a, b)) {
            if (!conduction::PassAcross(view, cur, index, false, b)) return false;
        }
    }
    return true;
}

}  // namespace fam
