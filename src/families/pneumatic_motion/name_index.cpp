#include "families/pneumatic_motion/name_index.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/pass_plan.h"
#include "model/view.h"

namespace eactuator {

namespace {

struct SlotKey {
    int type = 0;
    int deleted = 0;
    std::string name;
    bool operator==(const SlotKey&) const = default;
};

class NameIndex {
public:
    static NameIndex& Of(const CZentorvikView& view);
    std::span<const int> Named(const std::string& name) const {
        if (name.empty()) return {};
        const auto it = slots_.find(name);
        return it == slots_.end() ? std::span<const int>() : std::span<const int>(it->second);
    }

private:
    bool Matches(const CZentorvikView& v) const {
        const int n = v.ScanCount();
        if (static_cast<size_t>(n) != keys_.size()) return false;
        for (int i = 0; i < n; ++i) {
            const SlotKey& k = keys_[static_cast<size_t>(i)];
            if (k.type != v.m_nType[i] || k.deleted != v.m_bDeleted[i] || k.name != v.m_strName[i]) return false;
        }
        return true;
    }
    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        keys_.assign(static_cast<size_t>(n), SlotKey{});
        slots_.clear();
        for (int i = 0; i < n; ++i) {
            SlotKey& k = keys_[static_cast<size_t>(i)];
            k.type = v.m_nType[i];
            k.deleted = v.m_bDeleted[i];
            k.name = v.m_strName[i];
            if (k.type >= 1 && k.deleted == 0 && !k.name.empty()) slots_[k.name].push_back(i);
        }
        valid_ = true;
    }

    const CZentorvikView* view_ = nullptr;
    unsigned checkedInPaint_ = 0;
    bool valid_ = false;
    std::vector<SlotKey> keys_;
    std::unordered_map<std::string, std::vector<int>> slots_;
};

NameIndex& NameIndex::Of(const CZentorvikView& view) {
    // One index per view with electric actuators; a handful at most.
    static std::vector<std::unique_ptr<NameIndex>> all;
    NameIndex* c = nullptr;
    for (const auto& p : all)
        if (p->view_ == &view) c = p.get();
    if (!c) {
        all.push_back(std::make_unique<NameIndex>());
        c = all.back().get();
        c->view_ = &view;
    }
    const unsigned paint = PaintSerial();
    if (!c->valid_ || paint == 0 || c->checkedInPaint_ != paint) {
        if (!c->valid_ || !c->Matches(view)) c->Rebuild(view);
        c->checkedInPaint_ = paint;
    }
    return *c;
}

}  // namespace

std::span<const int> SlotsNamed(const CZentorvikView& view, const std::string& name) {
    return NameIndex::Of(view).Named(name);
}

}  // namespace eactuator
