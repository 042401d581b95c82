// The contacts' walk (logic::PassOnThroughContacts): what a block drove reaches every logic
// contact behind it in the sweep it was driven in, whatever the slot order. Called in the visit
// of the block in slot `from` (the sweep's current slot) once it has driven its output net `net`
// (0: none, or not joined), or passed or stopped passing a 1 by a direct join. Every logic
// contact fed by it (its input on that net, or touching the block's output) that the sweep has
// visited already (its slot lies before the current one) drives again as at its visit, and so on
// behind it, each after the one that feeds it; a contact the sweep has yet to visit reads it at
// its visit. Nothing outside a sweep of a simulating paint.
//
// Which contacts a net or a block feeds is worked out once per build of the lookup tables, with
// the walk itself, beside the contacts (contacts.cpp). This header holds what every drive asks
// first, and the one rule it is asked by: whether the block may feed a contact the sweep has
// passed. The common case, a block none of whose contacts lie before it, ends here.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "families/common/family_index.h"
#include "model/globals.h"
#include "model/view.h"

namespace logic {

// The first contacts of one build of the tables, by what feeds them, and the nets a logic block
// drove in the pass 0 in progress.
struct ContactsFedBy {
    // A slot or net number, or kSlotCount for none: a net number lies below the count, as a
    // slot does.
    using Slot = std::int16_t;
    static_assert(kSlotCount <= std::numeric_limits<Slot>::max(), "a slot number must fit the first-contact tables");
    static constexpr std::size_t kEntries = static_cast<std::size_t>(kSlotCount) + 1;

    // Per net, the first contact's slot whose input lies on it; per slot, the first contact's
    // slot whose input touches the output of the block in it (of a kind the contact takes).
    std::array<Slot, kEntries> firstOnNet{}, firstJoined{};
    // Per net, the paint whose pass 0 a logic block drove it in last.
    std::array<unsigned, kEntries> drivenInPass0{};

    // Whether `n` (a net or slot) has an entry.
    static bool InTable(int n) { return static_cast<unsigned>(n) <= static_cast<unsigned>(kSlotCount); }

    // A logic block drove `net` (0: none) in the sweep in progress.
    void Driven(int net) {
        if (g_nPass == 0 && InTable(net)) drivenInPass0[static_cast<std::size_t>(net)] = PaintSerial();
    }
    // Whether a logic block drove `net` in the sweep in progress, which is pass 0.
    bool DrivenInPass0(int net) const {
        return net > 0 && InTable(net) && drivenInPass0[static_cast<std::size_t>(net)] == PaintSerial();
    }
    // Whether the block in `from` (its output net `net`, 0: none) may feed a contact in a slot
    // before `at` (a net or slot beyond the tables is walked).
    bool FeedsBefore(int from, int net, int at) const {
        if (!InTable(net) || !InTable(from)) [[unlikely]]
            return true;
        return firstOnNet[static_cast<std::size_t>(net)] < at || firstJoined[static_cast<std::size_t>(from)] < at;
    }
};

// The tables the walk answered last: taken again while the same lookup tables answer with the
// same build (no other build of any view's tables has that number). Set by contacts.cpp only.
struct ContactsFedByNow {
    const FamilyIndex* tables = nullptr;
    unsigned build = 0;
    ContactsFedBy* fed = nullptr;
};
inline ContactsFedByNow g_contactsFedBy;

// The walk where the tables are not the last ones answered, or the block may feed a contact the
// sweep has passed (contacts.cpp).
void PassOnThroughContactsFrom(CZentorvikView& view, const FamilyIndex& ix, int from, int net);

// What the block in `from` drove (its output net `net`) reaches the logic contacts behind it in
// this sweep (see above).
[[gnu::always_inline]] inline void PassOnThroughContacts(CZentorvikView& view, const FamilyIndex& ix, int from,
                                                         int net) {
    const ContactsFedByNow& now = g_contactsFedBy;
    if (now.tables == &ix && now.build == ix.Generation()) [[likely]] {
        now.fed->Driven(net);
        if (!now.fed->FeedsBefore(from, net, view.m_nCur)) return;
    }
    PassOnThroughContactsFrom(view, ix, from, net);
}

}  // namespace logic
