#include "families/grafcet/sequence_index.h"

#include <string>
#include <utility>

#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"

namespace grafcet {

SequenceIndex::SequenceIndex() { KeyTableMembers(); }

SequenceIndex& SequenceIndex::Of(CZentorvikView& view) {
    return FamilyIndex::Table<SequenceIndex>(view);
}

PointInfo SequenceIndex::Compute(int px, int py) const {
    const CZentorvikView& v = *view_;
    PointInfo p;
    const auto row = rows_.find(py);
    if (row == rows_.end()) return p;
    for (int i : row->second) {
        if (!IsLive(v, i)) continue;
        const int t = v.m_nType[i];
        const int x = v.m_nX[i], y = v.m_nY[i], x2 = v.m_nX2[i], y2 = v.m_nY2[i];
        const bool across = x <= px && px <= x2 && y == py && y2 == py;
        switch (t) {
        case kLink:
            if ((x == px && y == py) || (x2 == px && y2 == py)) p.linkEnds.push_back(i);
            if (across) p.linksAcross.push_back(i);
            if ((x <= px && px <= x2 && y == py) || (x2 == px && y2 == py)) p.linksFirstOrAcross.push_back(i);
            break;
        case kAndBar:
            if (across) p.barsAcross.push_back(i);
            break;
        case kInitialStep:
        case kStep:
            if (x == px && y == py) p.stepsAtOrigin.push_back(i);
            if (x == px && static_cast<long long>(y) + kStepHeight == py) p.stepsAtBottom.push_back(i);
            break;
        case kMacroStep:
            if (x == px && y == py) p.macrosAtOrigin.push_back(i);
            if (x == px && static_cast<long long>(y) + kMacroHeight == py) p.macrosAtBottom.push_back(i);
            break;
        case kOutputLink:
            if (x == px && y == py) p.outputLinksAtOrigin.push_back(i);
            break;
        case kTransition:
            if ((x == px && y == py) || (x2 == px && y2 == py)) p.transitionEnds.push_back(i);
            break;
        default:
            break;
        }
    }
    return p;
}

void SequenceIndex::Rebuild(const CZentorvikView& view, unsigned build) {
    view_ = &view;
    generation_ = build;
    const CZentorvikView& v = view;
    const int n = v.ScanCount();
    const auto un = static_cast<size_t>(n);
    ++rebuilds_;
    points_.clear();
    pins_.assign(un * kPins, Pin{});
    transitionOrigins_.clear();
    linkFirstPoints_.clear();

    // The rows each slot may be found on by Compute: its first and second points' rows, and
    // for steps and macro steps the row of their bottom terminal.
    rows_.clear();
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        const int t = v.m_nType[i];
        long long r[2] = {v.m_nY[i], v.m_nY[i]};
        switch (t) {
        case kLink:
        case kTransition:
            r[1] = v.m_nY2[i];
            break;
        case kInitialStep:
        case kStep:
            r[1] = static_cast<long long>(v.m_nY[i]) + kStepHeight;
            break;
        case kMacroStep:
            r[1] = static_cast<long long>(v.m_nY[i]) + kMacroHeight;
            break;
        case kAndBar:
        case kOutputLink:
            break;
        default:
            continue;
        }
        rows_[r[0]].push_back(i);
        if (r[1] != r[0]) rows_[r[1]].push_back(i);
    }

    // Nets of the GRAFCET lines, numbered compactly in the order they are met.
    netOf_.assign(un, -1);
    netLinks_.clear();
    netBars_.clear();
    std::unordered_map<int, int> compact;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        const int t = v.m_nType[i];
        if (t == kTransition) transitionOrigins_.insert(Key(v.m_nX[i], v.m_nY[i]));
        if (t == kLink) linkFirstPoints_.insert(Key(v.m_nX[i], v.m_nY[i]));
        if (t != kLink && t != kAndBar) continue;
        auto [it, added] = compact.emplace(v.m_nNet1[i], static_cast<int>(netLinks_.size()));
        if (added) {
            netLinks_.emplace_back();
            netBars_.emplace_back();
        }
        const int id = it->second;
        netOf_[static_cast<size_t>(i)] = id;
        (t == kLink ? netLinks_ : netBars_)[static_cast<size_t>(id)].push_back(i);
    }

    // AND bars: their inputs and the links below them.
    barInputs_.assign(un, {});
    barBelow_.assign(un, {});
    for (int b = 0; b < n; ++b) {
        if (!IsLive(v, b) || v.m_nType[b] != kAndBar) continue;
        const int id = netOf_[static_cast<size_t>(b)];
        for (int j = 0; j < n; ++j) {
            if (!IsLive(v, j)) continue;
            const int t = v.m_nType[j];
            if (t == kStep && v.m_nX[b] <= v.m_nX[j] && v.m_nX[j] <= v.m_nX2[b] &&
                static_cast<long long>(v.m_nY[j]) + kStepHeight == v.m_nY[b])
                barInputs_[static_cast<size_t>(b)].push_back({j, true});
            if (t == kLink && netOf_[static_cast<size_t>(j)] == id) {
                if (v.m_nY[j] <= v.m_nY[b] && v.m_nY2[j] <= v.m_nY[b])
                    barInputs_[static_cast<size_t>(b)].push_back({j, false});
                else
                    barBelow_[static_cast<size_t>(b)].push_back(j);
            }
        }
    }

    // Slots coupled by name.
    coupled_.assign(un, {});
    std::unordered_map<std::string, std::vector<int>> circuit, outputs, steps;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        if (IsCircuitType(t)) circuit[v.m_strName[i]].push_back(i);
        if (t == kOutputLink) outputs[v.m_strName[i]].push_back(i);
        if (t == kStep) steps[v.m_strName[i]].push_back(i);
    }
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        const std::unordered_map<std::string, std::vector<int>>* from = nullptr;
        if (t == kTransition) from = &circuit;
        if (t == kInputLink || t == kOutputLink) from = &outputs;
        if (t == kMacroStep) from = &steps;
        if (!from) continue;
        auto f = from->find(v.m_strName[i]);
        if (f != from->end()) coupled_[static_cast<size_t>(i)] = f->second;
    }
}

const PointInfo& SequenceIndex::Find(int slot, int k, int x, int y) {
    Pin* pin = nullptr;
    if (slot >= 0 && k >= 0 && k < kPins && static_cast<size_t>(slot) * kPins < pins_.size())
        pin = &pins_[static_cast<size_t>(slot) * kPins + static_cast<size_t>(k)];
    auto f = points_.find(Key(x, y));
    if (f == points_.end()) f = points_.emplace(Key(x, y), Compute(x, y)).first;
    if (pin) *pin = Pin{true, x, y, &f->second};
    return f->second;
}

namespace {
template <class T>
std::span<const T> Entry(const std::vector<std::vector<T>>& lists, size_t i) {
    return i < lists.size() ? std::span<const T>(lists[i]) : std::span<const T>();
}
}  // namespace

std::span<const int> SequenceIndex::NetLinks(int link) const {
    if (link < 0 || static_cast<size_t>(link) >= netOf_.size() || netOf_[static_cast<size_t>(link)] < 0) return {};
    return Entry(netLinks_, static_cast<size_t>(netOf_[static_cast<size_t>(link)]));
}
std::span<const int> SequenceIndex::NetBars(int link) const {
    if (link < 0 || static_cast<size_t>(link) >= netOf_.size() || netOf_[static_cast<size_t>(link)] < 0) return {};
    return Entry(netBars_, static_cast<size_t>(netOf_[static_cast<size_t>(link)]));
}
std::span<const BarInput> SequenceIndex::BarInputs(int bar) const {
    return bar < 0 ? std::span<const BarInput>() : Entry(barInputs_, static_cast<size_t>(bar));
}
std::span<const int> SequenceIndex::BarBelow(int bar) const {
    return bar < 0 ? std::span<const int>() : Entry(barBelow_, static_cast<size_t>(bar));
}
std::span<const int> SequenceIndex::BarNetLinks(int bar) const { return NetLinks(bar); }
std::span<const int> SequenceIndex::Namesakes(int t) const {
    return t < 0 ? std::span<const int>() : Entry(coupled_, static_cast<size_t>(t));
}
std::span<const int> SequenceIndex::OutputLinksNamed(int link) const { return Namesakes(link); }
std::span<const int> SequenceIndex::Expansion(int macro) const { return Namesakes(macro); }

}  // namespace grafcet
