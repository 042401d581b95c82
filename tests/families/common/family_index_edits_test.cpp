// The shared lookup tables follow every kind of edit made between two ticks of a simulating
// view, and stay as they are while nothing the lookups read changes. The families' own tables,
// which key on the build number, have their own tests in their folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "families/common/family_index.h"
#include "family_harness.h"
#include "model/globals.h"
#include "table_edits.h"

namespace zvt_families_common_family_index_edits_test {
namespace {

namespace {

bool Has(std::span<const int> slots, int slot) { return std::find(slots.begin(), slots.end(), slot) != slots.end(); }

class FamilyIndexEdits : public ::testing::Test {
protected:
    void SetUp() override {
        a = h.Wire(10, 10, 10, 40);
        b = h.Wire(30, 10, 30, 40);
        lamp = h.Place(9008, 60, 20);
        h.view.m_strName[lamp] = "-H1";
        h.Simulate();
        h.Tick();
    }
    unsigned Generation() { return FamilyIndex::Checked(h.view).Generation(); }

    FamilyHarness h;
    int a = -1, b = -1, lamp = -1;
};

TEST_F(FamilyIndexEdits, QuietTicksKeepTheBuild) {
    const unsigned g = Generation();
    const int rebuilds = FamilyIndex::Of(h.view).Rebuilds();
    for (int t = 0; t < 5; ++t) h.Tick();
    EXPECT_EQ(Generation(), g);
    EXPECT_EQ(FamilyIndex::Of(h.view).Rebuilds(), rebuilds);
}

// Each edit, made between two ticks: a new build, and the lookups answer for the edited table.
TEST_F(FamilyIndexEdits, EveryKindOfEditMakesANewBuild) {
    // As a family names the lamp's first label for its lookups.
    FamilyIndex::KeyOn(9008, 9008, FamilyIndex::kKeyText1);
    struct Case {
        const char* edit;
        std::function<void()> make;
        std::function<void(const FamilyIndex&)> check;
    };
    const std::vector<Case> cases = {
        {"move", [&] { tableedit::Move(h, a, 5, 0); },
         [&](const FamilyIndex& ix) {
             EXPECT_TRUE(Has(ix.WiresAt(15, 10), a));
             EXPECT_FALSE(Has(ix.WiresAt(10, 10), a));
         }},
        {"move a component", [&] { tableedit::Move(h, lamp, 0, 3); },
         [&](const FamilyIndex& ix) { EXPECT_TRUE(Has(ix.ComponentsAt(60, 23), lamp)); }},
        {"rename", [&] { tableedit::Rename(h, lamp, "-H2"); }, nullptr},
        {"dialog's OK on a label", [&] { tableedit::DialogOk(h, lamp, [] { g_strEditText1 = "Y7"; }); }, nullptr},
        {"delete", [&] { tableedit::Delete(h, {b}); },
         [&](const FamilyIndex& ix) { EXPECT_FALSE(Has(ix.WiresAt(30, 10), b)); }},
        {"paste", [&] { tableedit::Paste(h, {a, lamp}); },
         [&](const FamilyIndex& ix) { EXPECT_FALSE(ix.WiresAt(30, 25).empty()); }},
        {"undo", [&] { tableedit::Undo(h); },
         [&](const FamilyIndex& ix) { EXPECT_TRUE(ix.ComponentsAt(75, 38).empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        const unsigned before = Generation();
        c.make();
        h.Tick();
        EXPECT_EQ(h.view.m_bSimulating, 1);
        const FamilyIndex& ix = FamilyIndex::Checked(h.view);
        EXPECT_NE(ix.Generation(), before);
        if (c.check) c.check(ix);
        h.Tick();
        EXPECT_EQ(Generation(), ix.Generation()) << "a quiet tick after the edit rebuilt again";
    }
}

// A member a family names for its types is covered; the same member of other types is not.
TEST_F(FamilyIndexEdits, KeyedMembersAreCoveredForTheirTypesOnly) {
    FamilyIndex::KeyOn(9008, 9008, FamilyIndex::kKeyContent);
    h.Tick();
    const unsigned g = Generation();
    h.view.m_strContent[a] = "not read by any lookup";
    h.Tick();
    EXPECT_EQ(Generation(), g);
    h.view.m_strContent[lamp] = "read";
    h.Tick();
    EXPECT_NE(Generation(), g);
}

// What a family derives is kept per view, apart for each kind.
TEST_F(FamilyIndexEdits, DerivedTablesArePerViewAndKind) {
    struct First { int value = 0; };
    struct Second { int value = 0; };
    FamilyIndex& ix = FamilyIndex::Checked(h.view);
    ix.Derived<First>().value = 7;
    EXPECT_EQ(ix.Derived<Second>().value, 0);
    EXPECT_EQ(FamilyIndex::Checked(h.view).Derived<First>().value, 7);
    FamilyHarness other;
    other.Wire(0, 0, 0, 10);
    EXPECT_EQ(FamilyIndex::Checked(other.view).Derived<First>().value, 0);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_common_family_index_edits_test
