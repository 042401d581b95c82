// Which program-wide variables of the program's libraries the tests would not put back before
// every test: every module global named g_... and every function's static that a library
// defines and this test program links, less the kept ones (platform/program_state.h) and those
// that must not be put back (below). Read from the symbol tables with nm (binutils); a kept
// variable is told by where it lies, so that a namesake elsewhere is not taken for it.
#pragma once

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_state.h"

namespace programstatecheck {

// Not put back, and why: qualified names as nm -C gives them, less any [abi:...] tag; a '*'
// stands for any run of characters (a template's arguments, a function's parameters).
inline const std::vector<std::string>& NotKept() {
    static const std::vector<std::string> names = {
        // Serial numbers, generations and ids that only count up: set back, a copy made under an
        // old number could pass for a current one.
        "(anonymous namespace)::g_paintCounter",
        "paint_detail::g_serial",
        "(anonymous namespace)::g_nextSerial",
        "grafcet::(anonymous namespace)::g_tableVersions",
        "FamilyIndex::Rebuild(*)::generations",
        "FamilyIndex::Holder<*>()::id",
        "WriteFileAtomic(*)::counter",
        "QtDC::ResolveFont(*)::serials",
        // Tables per view, whose entries leave with their view.
        "contacts::(anonymous namespace)::g_memories",
        "grafcet::(anonymous namespace)::g_runs",
        "(anonymous namespace)::g_panelWindows",
        "(anonymous namespace)::Registry()::views",
        "(anonymous namespace)::Waiting()::waiting",
        // What the last paint found, checked against the view's tables and paint before use.
        "logic::tables::g_last",
        "pneumatic::headless::detail::g_last",
        "(anonymous namespace)::g_lastFeeds",
        "logic::g_contactsFedBy",
        "pneumatic::detail::g_sweepCoils",
        "FamilyIndex::Table<*>(CZentorvikView&)::last",
        // Caches of what their key gives, whatever the test: a text's fit under a measure, a
        // font, a picture, a record's text, a text's mask, an ink's bounds.
        "symbol::FitText(*)::last",
        "(anonymous namespace)::SymbolFont(*)::fonts",
        "LoadBitmapResource(int)::cache",
        "ioxchg::(anonymous namespace)::IsRecordText(*)::lastRecord",
        "(anonymous namespace)::CellPerEm(*)::cache",
        "QtDC::ResolveFont(*)::cache",
        "QtDC::ResolveFont(*)::last",
        "platform::TextMasks()::cache",
        "platform::(anonymous namespace)::BoundsFor(*)::kept",
        "platform::(anonymous namespace)::BoundsFor(*)::next",
        "platform::(anonymous namespace)::BoundsFor(*)::used",
        // Tables and values built at their first use and only read after it.
        "(anonymous namespace)::ContentOf(*)::none",
        "(anonymous namespace)::ParamsTable::At(int) const::none",
        "FamilyTable::At(int) const::none",
        // Constants clang initialises as the program loads, in writable memory where g++ makes
        // them read-only.
        "(anonymous namespace)::g_startTaken",
        "pneumatic::(anonymous namespace)::NameLinks::At(int) const::none",
        "icons::PalettePageIcons::Drawn(int)::none",
        "CDIB::GetImage() const::kEmpty",
        "RecentFileList::Entry(int) const::kNone",
        "SlotArray<*>::operator[](int) const::cleared",
        "grafcet::(anonymous namespace)::Memory::Rebuild(*)::kLong",
        "grafcet::(anonymous namespace)::Memory::Rebuild(*)::kShort",
        "Paint*(*)::d",
        "Paint*(*)::m",
        "(anonymous namespace)::PageTable()::table",
        "(anonymous namespace)::GetTables()::tables",
        "(anonymous namespace)::Table()::table",
        "eactuator::(anonymous namespace)::Table()::pictures",
        "(anonymous namespace)::Accelerators()::table",
        "(anonymous namespace)::DocumentMenus()::menus",
        "(anonymous namespace)::FrameMenus()::menus",
        "(anonymous namespace)::Texts()::texts",
        "(anonymous namespace)::ZoomCursorImage()::cursor",
        "icons::(anonymous namespace)::DrawnPaletteIcons()::m",
        "icons::(anonymous namespace)::FixedDrawings()::m",
        // The directory the program started in, taken before main.
        "(anonymous namespace)::RealStartDirectory()::dir",
        // The links to the controllers and the sockets they own: opened by a run and closed by
        // its Stop, never copied.
        "(anonymous namespace)::LogoLink()::link",
        "(anonymous namespace)::S7Link()::link",
        "s7::(anonymous namespace)::Owned()::fds",
        "s7::(anonymous namespace)::OwnedMutex()::m",
        // The toolkit's services, which the kept pointers (g_backend, g_profile, g_clipboard)
        // install or not.
        "platform::InstallQtServices()::box",
        "platform::InstallQtServices()::clipboard",
        "platform::InstallQtServices()::profile",
        // The toolkit's own tables of signal argument types, which its headers have a compiler
        // (clang) lay out in the program's objects.
        "QtPrivate::*",
        // Hold nothing.
        "(anonymous namespace)::g_silent",
        "(anonymous namespace)::g_default",
        "RegisterPlcLink()::exchange",
        // The register of kept variables itself.
        "program_state::(anonymous namespace)::g_taken",
        "program_state::(anonymous namespace)::Entries()::entries",
    };
    return names;
}

// Whether `name` matches `pattern`, in which '*' stands for any run of characters.
inline bool Matches(const std::string& name, const std::string& pattern) {
    size_t n = 0, p = 0, star = std::string::npos, from = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            from = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++from;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

inline bool Excused(const std::string& name) {
    for (const std::string& pattern : NotKept())
        if (Matches(name, pattern)) return true;
    return false;
}

// A variable of a symbol table: its qualified name and its address in the file.
struct Symbol {
    std::string name;
    std::uintptr_t address = 0;
};

// Whether `name` (qualified) is a function's static: a "::" outside any brackets follows a
// function's parameter list.
inline bool InFunction(const std::string& name) {
    static const std::string anonymous = "(anonymous namespace)";
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '(' || c == '<' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '>' || c == '}' || c == ']') {
            --depth;
        } else if (depth == 0 && name.compare(i, 2, "::") == 0) {
            const bool afterAnonymous = i >= anonymous.size() && name.compare(i - anonymous.size(), anonymous.size(), anonymous) == 0;
            const bool afterConst = i >= 6 && name.compare(i - 6, 6, " const") == 0;
            if ((i > 0 && name[i - 1] == ')' && !afterAnonymous) || afterConst) return true;
        }
    }
    return false;
}

// The last part of a qualified name.
inline std::string LastPart(const std::string& name) {
    const size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Whether the check looks at the variable `name`: a module global named g_..., or a function's
// static that is not the program's machinery (a guard, a keeping line, the standard library's).
inline bool Watched(const std::string& name) {
    for (const char* not_ : {"guard variable for ", "vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                             "construction vtable for ", "TLS init function for ", "TLS wrapper function for ",
                             "reference temporary #", "std::", "__gnu_cxx::", "__cxxabiv1::"})
        if (name.rfind(not_, 0) == 0) return false;
    const std::string part = LastPart(name);
    if (part.rfind("zvKept_", 0) == 0) return false;
    return InFunction(name) || part.rfind("g_", 0) == 0;
}

// The variables of the data sections that `command` lists (nm -C output), with no [abi:...]
// tag. False when the command cannot be run or lists nothing.
inline bool ReadVariables(const std::string& command, std::vector<Symbol>& out) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char line[8192];
    bool any = false;
    while (fgets(line, sizeof line, p)) {
        any = true;
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        // "<address> <kind> <name>"
        const size_t k1 = s.find(' ');
        if (k1 == std::string::npos) continue;
        const size_t k2 = s.find(' ', k1 + 1);
        if (k2 == std::string::npos) continue;
        const std::string kind = s.substr(k1 + 1, k2 - k1 - 1);
        if (kind != "b" && kind != "B" && kind != "d" && kind != "D" && kind != "u" && kind != "V" && kind != "v")
            continue;
        std::string name = s.substr(k2 + 1);
        for (size_t tag; (tag = name.find("[abi:")) != std::string::npos;) {
            const size_t end = name.find(']', tag);
            name.erase(tag, end == std::string::npos ? std::string::npos : end + 1 - tag);
        }
        out.push_back({name, static_cast<std::uintptr_t>(std::stoull(s.substr(0, k1), nullptr, 16))});
    }
    return pclose(p) == 0 && any;
}

// Where this program was loaded (what is added to an address of its symbol table), and the
// part of it that is read only once the program is loaded (its constants with addresses in them).
struct Layout {
    std::uintptr_t bias = 0;
    std::uintptr_t readOnlyBegin = 0, readOnlyEnd = 0;
};
inline Layout ProgramLayout() {
    Layout layout;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& l = *static_cast<Layout*>(data);
            l.bias = info->dlpi_addr;
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const auto& h = info->dlpi_phdr[k];
                if (h.p_type != PT_GNU_RELRO) continue;
                l.readOnlyBegin = info->dlpi_addr + h.p_vaddr;
                l.readOnlyEnd = l.readOnlyBegin + h.p_memsz;
            }
            return 1;  // the program itself comes first
        },
        &layout);
    return layout;
}

// The unkept variables of `libraries` that this program links, and the qualified names of all
// the variables found. False when nm cannot be run.
inline bool UnkeptGlobals(const std::vector<std::string>& libraries, std::vector<std::string>& unkept,
                          std::set<std::string>& found) {
    // This program's own file: /proc/self would be nm's.
    const std::string self = "/proc/" + std::to_string(getpid()) + "/exe";
    std::vector<Symbol> linked;
    if (!ReadVariables("nm -C --defined-only " + self + " 2>/dev/null", linked)) return false;
    std::set<std::string> defined;
    for (const std::string& lib : libraries) {
        std::vector<Symbol> of;
        if (!ReadVariables("nm -C --defined-only '" + lib + "' 2>/dev/null", of)) return false;
        for (const Symbol& s : of) defined.insert(s.name);
    }
    // Where the kept variables lie in this program.
    std::map<std::uintptr_t, std::uintptr_t> keptEnds;
    for (const auto& [place, size] : program_state::KeptPlaces()) {
        const auto a = reinterpret_cast<std::uintptr_t>(place);
        keptEnds[a] = std::max(keptEnds[a], a + size);
    }
    const Layout layout = ProgramLayout();
    auto at = [&layout](const Symbol& s) { return s.address + layout.bias; };
    auto kept = [&](const Symbol& s) {
        auto it = keptEnds.upper_bound(at(s));
        return it != keptEnds.begin() && at(s) < (--it)->second;
    };
    // A function's static is registered as its function first runs: one whose function has not
    // run yet is taken as kept when its function has a keeping line.
    std::set<std::string> keepingFunctions;
    for (const Symbol& s : linked)
        if (LastPart(s.name).rfind("zvKept_", 0) == 0 && InFunction(s.name))
            keepingFunctions.insert(s.name.substr(0, s.name.rfind("::")));
    for (const Symbol& s : linked) {
        if (!Watched(s.name) || !defined.count(s.name)) continue;
        if (at(s) >= layout.readOnlyBegin && at(s) < layout.readOnlyEnd) continue;  // a constant
        found.insert(s.name);
        if (kept(s) || Excused(s.name)) continue;
        if (InFunction(s.name) && keepingFunctions.count(s.name.substr(0, s.name.rfind("::")))) continue;
        if (std::find(unkept.begin(), unkept.end(), s.name) == unkept.end()) unkept.push_back(s.name);
    }
    return true;
}

}  // namespace programstatecheck
