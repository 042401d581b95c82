#include "families/logic/view_tables.h"

#include <memory>

namespace logic::tables {

namespace {

// The view's table, with the view's lookup tables.
struct Holder {
    std::unique_ptr<ViewTables> table;

    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() { Drop(); }
    void Drop() {
        if (table && g_last.tables == table.get()) g_last = {};
        table.reset();
    }
};

}  // namespace

ViewTables& TablesOfSlow(const CZentorvikView& view) {
    // The view's lookup tables are made here when no family asked for them yet.
    std::shared_ptr<FamilyIndex>& index = const_cast<CZentorvikView&>(view).m_pFamilyIndex;
    if (!index) index = std::make_shared<FamilyIndex>();
    Holder& holder = index->Derived<Holder>();
    if (!holder.table) holder.table = std::make_unique<ViewTables>();
    g_last = {&view, holder.table.get()};
    return *g_last.tables;
}

ViewTables* FindTablesSlow(const CZentorvikView& view) {
    FamilyIndex* index = view.m_pFamilyIndex.get();
    return index ? index->Derived<Holder>().table.get() : nullptr;
}

void ForgetTables(const CZentorvikView& view) {
    if (FamilyIndex* index = view.m_pFamilyIndex.get()) index->Derived<Holder>().Drop();
}

}  // namespace logic::tables
