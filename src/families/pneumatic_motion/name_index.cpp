#include "families/pneumatic_motion/name_index.h"

#include <unordered_map>
#include <vector>

#include "families/common/family_index.h"
#include "model/view.h"

namespace eactuator {

namespace {

// The index of one view, kept with its lookup tables and made again when their build number
// moved on (a build covers every slot's type, removal flag and designation).
class NameIndex {
public:
    static NameIndex& Of(CZentorvikView& view);
    std::span<const int> Named(const std::string& name) const {
        if (name.empty()) return {};
        const auto it = slots_.find(name);
        return it == slots_.end() ? std::span<const int>() : std::span<const int>(it->second);
    }

private:
    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        slots_.clear();
        for (int i = 0; i < n; ++i)
            if (v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0 && !v.m_strName[i].empty()) slots_[v.m_strName[i]].push_back(i);
    }

    friend class ::FamilyIndex;  // makes it (Table)
    std::unordered_map<std::string, std::vector<int>> slots_;
};

NameIndex& NameIndex::Of(CZentorvikView& view) {
    // Checked once per paint, at every call outside one.
    return FamilyIndex::Table<NameIndex>(view);
}

}  // namespace

std::span<const int> SlotsNamed(CZentorvikView& view, const std::string& name) {
    return NameIndex::Of(view).Named(name);
}

}  // namespace eactuator
