/*
 * Keeps the registry of kept variables and walks it, in registration order, to save, restore or
 * list them. Entries add and remove themselves; the list owns none of them.
 */
#include "platform/program_state.h"

#include <algorithm>

namespace program_state {
namespace {
// Filled while the program's statics are constructed, before main.
std::vector<Entry*>& Entries() {
    // Built at first use, since the order of static construction across source files is not fixed.
    static std::vector<Entry*> entries;
    return entries;
}
bool g_taken = false;
}  // namespace

Entry::Entry(std::string name) : name_(std::move(name)) { Entries().push_back(this); }

Entry::~Entry() {
    auto& entries = Entries();
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

// From "a, b" the first call gives "a" and leaves at past the comma, the next gives "b"; at the
// end it gives an empty name.
std::string KeptGroup::NextName(const char* names, std::size_t& at) {
    std::string name;
    for (; names[at] != '\0' && names[at] != ','; ++at)
        if (names[at] != ' ' && names[at] != '\n') name += names[at];
    if (names[at] == ',') ++at;
    return name;
}

void TakeStartValues() {
    for (Entry* e : Entries()) e->Take();
    // From here on, a newly built KeptGroup takes its own start values.
    g_taken = true;
}

bool StartValuesTaken() { return g_taken; }

void RestoreStartValues() {
    for (Entry* e : Entries()) e->Restore();
}

std::vector<std::string> KeptNames() {
    std::vector<std::string> names;
    names.reserve(Entries().size());
    for (const Entry* e : Entries()) names.emplace_back(e->Name());
    return names;
}

std::vector<std::pair<const void*, std::size_t>> KeptPlaces() {
    std::vector<std::pair<const void*, std::size_t>> places;
    places.reserve(Entries().size());
    for (const Entry* e : Entries()) places.emplace_back(e->Address(), e->Size());
    return places;
}

}  // namespace program_state
