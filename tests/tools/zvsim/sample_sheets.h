// Sheets built in code for the probe and the benchmarks: a wire grid of any size up to the
// table's limit, and the small net fixture of the probe's tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/view.h"

namespace sample {

struct Element {
    int type;
    int x, y, x2, y2;
    std::string name;
};

// Appends the elements to the view in the given order (as far as the table takes them).
inline void Place(CZentorvikView& view, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        const int i = view.AppendSlot();
        if (i < 0) return;
        view.m_nType[i] = e.type;
        view.m_nX[i] = e.x;
        view.m_nY[i] = e.y;
        view.m_nX2[i] = e.x2;
        view.m_nY2[i] = e.y2;
        view.m_strName[i] = e.name;
    }
}

// A grid of `slots` elements (at most 999): the feed element `feedType` at (20, 20), then rows
// 15 units apart, each of ten wires joined end to end, three wires down to the next row (two
// from joint to joint, one from the middle of a wire to the middle of the next row's wire,
// through junction dots), and a hose 5 units below the row with two same-named inlets: one
// fed from the end of the row, one feeding a wire of its own. The elements after the feed are
// put in a shuffled slot order (fixed seed), so letters need several passes to cross a row.
inline std::vector<Element> WireGrid(int slots, int feedType) {
    std::vector<Element> body;
    const int wanted = std::min(slots, CZentorvikView::kMaxCount) - 1;
    for (int r = 0; static_cast<int>(body.size()) < wanted; ++r) {
        const int y = 20 + 15 * r;
        for (int k = 0; k < 10; ++k) body.push_back({4000, 20 + 10 * k, y, 30 + 10 * k, y, ""});
        body.push_back({4000, 30, y, 30, y + 15, ""});
        body.push_back({4000, 110, y, 110, y + 15, ""});
        body.push_back({4000, 75, y, 75, y + 15, ""});
        body.push_back({4001, 75, y, 75, y, ""});
        body.push_back({4000, 120, y, 140, y, ""});
        body.push_back({4000, 140, y, 140, y + 2, ""});
        body.push_back({4002, 140, y + 5, 240, y + 5, ""});
        const std::string inlet = "-X" + std::to_string(r);
        body.push_back({4003, 140, y + 2, 0, 0, inlet});
        body.push_back({4004, 230, y + 2, 0, 0, inlet});
        body.push_back({4000, 230, y - 8, 230, y + 2, ""});
    }
    body.resize(static_cast<size_t>(std::max(wanted, 0)));
    // Fisher-Yates with a fixed generator, the same on every platform.
    std::mt19937 rng(12345);
    for (size_t i = body.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(rng() % i);
        std::swap(body[i - 1], body[j]);
    }
    std::vector<Element> out;
    out.push_back({feedType, 20, 20, 20, 20, "-G1"});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The probe's net fixture: a chain in reverse slot order, a T-junction through a junction dot,
// a T-junction without one, a round terminal on a wire, a hose with two same-named inlets
// and a GRAFCET AND bar with links.
inline std::vector<Element> NetFixture() {
    return {
        {4000, 40, 20, 60, 20, "-W3"},     // 0: chain, far end first
        {4000, 20, 20, 40, 20, "-W2"},     // 1
        {4000, 0, 20, 20, 20, "-W1"},      // 2
        {4000, 0, 50, 60, 50, ""},         // 3: line of a T with a dot
        {4009, 30, 50, 30, 80, ""},        // 4: its branch (neutral)
        {4001, 30, 50, 30, 50, ""},        // 5: the dot
        {4000, 0, 100, 60, 100, ""},       // 6: line of a T without a dot
        {4000, 30, 100, 30, 130, ""},      // 7: its branch
        {4010, 100, 20, 100, 60, ""},      // 8: earth wire with a round terminal on it
        {4012, 100, 40, 100, 40, "-X1"},   // 9
        {4002, 150, 60, 250, 60, ""},      // 10: hose
        {4000, 160, 20, 160, 57, ""},      // 11: wire into the first inlet
        {4003, 160, 57, 0, 0, "-H1"},      // 12
        {4004, 240, 57, 0, 0, "-H1"},      // 13
        {4018, 240, 20, 240, 57, ""},      // 14: wire out of the second inlet
        {10112, 300, 50, 340, 50, ""},     // 15: AND bar
        {10106, 310, 30, 310, 50, ""},     // 16: link hanging into it
        {10106, 320, 50, 320, 80, ""},     // 17: link below it
    };
}

}  // namespace sample
