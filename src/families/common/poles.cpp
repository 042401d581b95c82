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


bool ConductClosedPoles(CZentorvikView& view, std::span<const Pole> poles, PoleRule rule) {
    const int cur = view.m_nCur;
    constexpr int kMax = ClosedPathRecords::kMaxPaths;
    static_assert(kMax * 9 <= 36);
    const int n = poles.size() < static_cast<std::size_t>(kMax) ? static_cast<int>(poles.size()) : kMax;
    // The letters of the two sides of each pole, read once; and the poles and the rule packed
    // into one number that differs for every two lists of poles that differ in a terminal, a
    // star or a rule member (terminal numbers and marks are 0..9): nine bits a pole from bit 0,
    // the rule from bit 36, the count from bit 46.
    char a[kMax], b[kMax];
    bool differ = false;
    std::uint64_t shape = 1ull << 63 | static_cast<std::uint64_t>(n) << 46 | (rule.clash ? 1ull << 45 : 0) |
                          (rule.fedMark ? 1ull << 44 : 0) | static_cast<std::uint64_t>(rule.markA & 15) << 40 |
                          static_cast<std::uint64_t>(rule.markB & 15) << 36;
    for (int i = 0; i < n; ++i) {
        const Pole& p = poles[static_cast<std::size_t>(i)];
        a[i] = TermOf(view, p.a)[cur][0];
        b[i] = TermOf(view, p.b)[cur][0];
        differ = differ || a[i] != b[i];
        shape |= static_cast<std::uint64_t>((p.a & 15) | (p.b & 15) << 4 | (p.star ? 1 : 0) << 8) << (9 * i);
    }
    auto netA = [&](int i) { return NetOf(view, poles[static_cast<std::size_t>(i)].a)[cur]; };
    auto netB = [&](int i) { return NetOf(view, poles[static_cast<std::size_t>(i)].b)[cur]; };
    conduction::Record(view, cur, n, shape, [&](int i) {
        const Pole& p = poles[static_cast<std::size_t>(i)];
        const std::uint8_t markA = rule.markA != 0 ? rule.markA : p.a, markB = rule.markB != 0 ? rule.markB : p.b;
        return conduction::Path{netA(i), netB(i), static_cast<std::uint8_t>(rule.fedMark ? markA : 0),
                                static_cast<std::uint8_t>(rule.fedMark ? markB : 0), p.star, rule.clash};
    });
    // A star mark on one side of a pole whose other net is void is void too.
    if (view.m_bAnyStarVoid != 0)
        for (int i = 0; i < n; ++i) VoidAcross(view, netA(i), a[i], netB(i), b[i]);
    if (!differ) return true;  // the two sides of every pole hold one letter: nothing to check or pass

    if (rule.clash) {
        for (int i = 0; i < n; ++i) {
            if (a[i] != b[i]) view.CheckPotentialConflict(a[i], b[i]);  // equal letters never clash
            if (view.m_bSimulating != 1) return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (!poles[static_cast<std::size_t>(i)].star) continue;
        if (a[i] == 'Y' && b[i] == 'y' && !conduction::PassAcross(view, cur, i, true, 'Y')) return false;
        if (a[i] == 'y' && b[i] == 'Y' && !conduction::PassAcross(view, cur, i, false, 'Y')) return false;
    }
    for (int i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        if (TakesLetter(b[i], a[i])) {
            if (!conduction::PassAcross(view, cur, i, true, a[i])) return false;
        } else if (TakesLetter(a[i], b[i])) {
            if (!conduction::PassAcross(view, cur, i, false, b[i])) return false;
        }
    }
    return true;
}

}  // namespace fam
