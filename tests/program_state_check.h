// Which program-wide variables of the program's libraries the tests would not put back before
// every test: every variable in writable memory that a library defines and this test program
// links, whatever its name (a module global, a file's static, a class's static member, a
// function's static, a thread's own), less the kept ones (platform/program_state.h), those excused by a rule
// (Watched: constants named kSomething, the compiler's, the standard library's and the
// toolkit's own) and those that must not be put back (NotKept). Read from the symbol tables
// with nm (binutils); what lies in the read-only part of the program is a constant; a kept
// variable is told by where it lies, so that a namesake elsewhere is not taken for it, and an
// exception names one variable by its qualified name, so that a namesake fails the check.
#pragma once

#include <cxxabi.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_state.h"

namespace programstatecheck {

// Not put back, and why: each a qualified name as nm -C gives it, less any [abi:...] tag, that
// names one variable of the program (a namesake found beside it fails the check).
inline const std::set<std::string>& NotKept() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {
            // Serial numbers, generations and ids that only count up: set back, a copy made under
            // an old number could pass for a current one.
            "(anonymous namespace)::g_paintCounter",
            "paint_detail::g_serial",
            "(anonymous namespace)::g_nextSerial",
            "grafcet::(anonymous namespace)::g_tableVersions",
            "FamilyIndex::Rebuild(CZentorvikView const&)::generations",
            "FamilyIndex::derivedKinds_",
            "WriteFileAtomic(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > const&, "
            "std::basic_string_view<char, std::char_traits<char> >)::counter",
            "QtDC::ResolveFont(CFontSpec const&)::serials",
            // Tables per view, whose entries leave with their view.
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
            // Why the calling thread's last open of a controller's link failed, set by every open.
            "s7::(anonymous namespace)::t_lastOpen",
            // Caches of what their key gives, whatever the test: a text's fit under a measure, a
            // font, a picture, a record's text, a text's mask, an ink's bounds.
            "symbol::FitText(std::basic_string_view<char, std::char_traits<char> >, double, int)::last",
            "(anonymous namespace)::SymbolFont(int, int, int)::fonts",
            "LoadBitmapResource(int)::cache",
            "ioxchg::(anonymous namespace)::IsRecordText(std::__cxx11::basic_string<char, std::char_traits<char>, "
            "std::allocator<char> > const&)::lastRecord",
            "(anonymous namespace)::CellPerEm(QString const&)::cache",
            "QtDC::ResolveFont(CFontSpec const&)::cache",
            "QtDC::ResolveFont(CFontSpec const&)::recent",
            "platform::TextMasks()::cache",
            "platform::(anonymous namespace)::BoundsFor(unsigned int, platform::(anonymous namespace)::InkBounds "
            "const*)::kept",
            // Tables and values built at their first use and only read after it.
            "(anonymous namespace)::ContentOf(CZentorvikView const&)::none",
            "(anonymous namespace)::ParamsTable::At(int) const::none",
            "FamilyTable::At(int) const::none",
            // Constants clang initialises as the program loads, in writable memory where g++ makes
            // them read-only.
            "(anonymous namespace)::g_startTaken",
            "pneumatic::(anonymous namespace)::NameLinks::At(int) const::none",
            "icons::PalettePageIcons::Drawn(int)::none",
            "SlotArray<int>::operator[](int) const::cleared",
            "SlotArray<std::array<char, 2ul> >::operator[](int) const::cleared",
            "SlotArray<std::array<char, 15ul> >::operator[](int) const::cleared",
            "SlotArray<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > "
            ">::operator[](int) const::cleared",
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
            // A pointer set at the first call to a list that is kept where it points.
            "(anonymous namespace)::ClosingListeners()::listeners",
            // Hold nothing.
            "(anonymous namespace)::g_silent",
            "(anonymous namespace)::g_default",
            "RegisterPlcLink()::exchange",
            // The register of kept variables itself.
            "program_state::(anonymous namespace)::g_taken",
            "program_state::(anonymous namespace)::Entries()::entries",
        };
        // Each per-view table's id, which only counts up, and the table its family last asked
        // for, checked against the view before use.
        for (const char* table : {
                 "(anonymous namespace)::BistableLetters",
                 "(anonymous namespace)::ContactFeeds",
                 "(anonymous namespace)::CoupledTable",
                 "(anonymous namespace)::NamedSlots",
                 "(anonymous namespace)::OutputBlocks",
                 "(anonymous namespace)::ParamsTable",
                 "coils::(anonymous namespace)::CouplingTable",
                 "eactuator::(anonymous namespace)::NameIndex",
                 "grafcet::(anonymous namespace)::Attachments",
                 "grafcet::(anonymous namespace)::Memory",
                 "grafcet::SequenceIndex",
                 "lblk::DotIndex",
                 "logic::tables::(anonymous namespace)::Holder",
                 "logo::(anonymous namespace)::InputBlocks",
                 "plc::(anonymous namespace)::ReachTable",
                 "pneumatic::(anonymous namespace)::NameLinks",
                 "pneumatic::headless::detail::Plans",
                 "starters::(anonymous namespace)::ControllerTable",
                 "std::vector<logo::(anonymous namespace)::ModuleLinks, "
                 "std::allocator<logo::(anonymous namespace)::ModuleLinks> >",
             }) {
            // nm -C closes an argument that ends in '>' with " >".
            const std::string arg = std::string(table) + (std::string(table).back() == '>' ? " " : "");
            n.insert("FamilyIndex::Holder<" + arg + ">()::id");
            n.insert("FamilyIndex::Table<" + arg + ">(CZentorvikView&)::last");
        }
        // Each switching device's and protective device's member, built at its first use and
        // only read after it (the protective device's paint holds a reference to it).
        const std::string family = "(CZentorvikView&, CDC&, double, int, int)";
        for (const char* paint : {"PaintContactor1P", "PaintContactor2P", "PaintContactor3P", "PaintContactor3PArcs",
                                  "PaintContactor4P", "PaintSwitch1P", "PaintSwitch2P", "PaintSwitch3P",
                                  "PaintSwitch4P"})
            n.insert(paint + family + "::m");
        for (const char* paint :
             {"PaintBreaker1P", "PaintBreaker1PN", "PaintBreaker2P", "PaintBreaker3P", "PaintBreaker3PN",
              "PaintFuseDisconnector1P", "PaintFuseDisconnector1PN", "PaintFuseDisconnector2P",
              "PaintFuseDisconnector3P", "PaintFuseDisconnector3PN", "PaintMotorBreaker1P", "PaintMotorBreaker1PN",
              "PaintMotorBreaker2P", "PaintMotorBreaker3P", "PaintMotorBreaker3PN", "PaintRcd1PN", "PaintRcd3PN",
              "PaintSurgeProtector1PN", "PaintSurgeProtector3PN", "PaintThermalRelay"}) {
            n.insert(paint + std::string("Member()::d"));
            n.insert(paint + family + "::d");
        }
        return n;
    }();
    return names;
}

inline bool Excused(const std::string& name) { return NotKept().count(name) > 0; }

// A variable of a symbol table: its qualified name and its address in the file.
struct Symbol {
    std::string name;
    std::uintptr_t address = 0;  // for a thread's variable, where it lies in each thread's block
    bool threadLocal = false;
    // Which piece of a variable the compiler laid out in pieces (clang: name.0, name.1, ...),
    // or -1 for a whole variable.
    int piece = -1;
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

// Whether `name` is a constant by the code's naming, kSomething: one that the program builds as
// it loads (a table of lists, a struct a lambda fills) lies in writable memory all the same.
inline bool Constant(const std::string& name) {
    const std::string part = LastPart(name);
    return part.size() > 1 && part[0] == 'k' &&
           ((part[1] >= 'A' && part[1] <= 'Z') || (part[1] >= '0' && part[1] <= '9'));
}

// Whether the check looks at the variable `name`: every one a library defines, whatever its
// name, less the constants and the machinery: a guard, a table of a class's virtual functions
// or of its type, a keeping line, a name the implementation reserves, the standard library's
// and the toolkit's (its namespaces QtPrivate and QtMetaTypePrivate and its qt_ names, which
// its headers have the compiler lay out in the program's objects).
inline bool Watched(const std::string& name) {
    for (const char* not_ : {"guard variable for ", "vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                             "construction vtable for ", "TLS init function for ", "TLS wrapper function for ",
                             "reference temporary #", "std::", "__gnu_cxx::", "__cxxabiv1::", "__", "DW.ref.",
                             "QtPrivate::", "QtMetaTypePrivate::", "qt_"})
        if (name.rfind(not_, 0) == 0) return false;
    return LastPart(name).rfind("zvKept_", 0) != 0 && !Constant(name);
}

// `name` without its compiler's piece number (".0", ".1", ... after a mangled name, which nm
// leaves mangled), demangled; the piece number, or -1.
inline int WithoutPiece(std::string& name) {
    const size_t dot = name.rfind('.');
    if (name.rfind("_Z", 0) != 0 || dot == std::string::npos || dot + 1 == name.size() ||
        name.find_first_not_of("0123456789", dot + 1) != std::string::npos)
        return -1;
    const int piece = std::stoi(name.substr(dot + 1));
    int status = 0;
    char* plain = abi::__cxa_demangle(name.substr(0, dot).c_str(), nullptr, nullptr, &status);
    if (status != 0 || !plain) return -1;
    name = plain;
    std::free(plain);
    return piece;
}

// The variables of the data sections that `command` lists (nm -C --format=sysv output: name,
// address, kind, type, size, line and section, separated by '|'), with no [abi:...] tag.
// False when the command cannot be run or lists nothing.
inline bool ReadVariables(const std::string& command, std::vector<Symbol>& out) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char* line = nullptr;
    size_t capacity = 0;
    bool any = false;
    auto trimmed = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(" \r\n") + 1);
        return t;
    };
    while (getline(&line, &capacity, p) >= 0) {
        any = true;
        std::string s(line);
        // The six fields after the name, from the end (a name may hold a '|').
        std::vector<std::string> fields;
        for (int k = 0; k < 6; ++k) {
            const size_t bar = s.rfind('|');
            if (bar == std::string::npos) break;
            fields.insert(fields.begin(), trimmed(s.substr(bar + 1)));
            s.erase(bar);
        }
        if (fields.size() != 6) continue;
        const std::string& kind = fields[1];
        if (kind != "b" && kind != "B" && kind != "d" && kind != "D" && kind != "u" && kind != "V" && kind != "v")
            continue;
        Symbol symbol;
        symbol.name = trimmed(s);
        symbol.piece = WithoutPiece(symbol.name);
        for (size_t tag; (tag = symbol.name.find("[abi:")) != std::string::npos;) {
            const size_t end = symbol.name.find(']', tag);
            symbol.name.erase(tag, end == std::string::npos ? std::string::npos : end + 1 - tag);
        }
        symbol.address = static_cast<std::uintptr_t>(std::stoull(fields[0], nullptr, 16));
        symbol.threadLocal = fields[2] == "TLS";
        out.push_back(symbol);
    }
    std::free(line);
    return pclose(p) == 0 && any;
}

// Where this program was loaded (what is added to an address of its symbol table), and the
// parts of it that can be written once it is loaded: its writable segments, less the part read
// only once the program is loaded (its constants with addresses in them).
struct Layout {
    std::uintptr_t bias = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> writable;
    std::uintptr_t readOnlyBegin = 0, readOnlyEnd = 0;
    bool Writable(std::uintptr_t at) const {
        if (at >= readOnlyBegin && at < readOnlyEnd) return false;
        for (const auto& [begin, end] : writable)
            if (at >= begin && at < end) return true;
        return false;
    }
};
inline Layout ProgramLayout() {
    Layout layout;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& l = *static_cast<Layout*>(data);
            l.bias = info->dlpi_addr;
            for (int k = 0; k < info->dlpi_phnum; ++k) {
                const auto& h = info->dlpi_phdr[k];
                const std::uintptr_t begin = info->dlpi_addr + h.p_vaddr;
                if (h.p_type == PT_LOAD && (h.p_flags & PF_W)) l.writable.emplace_back(begin, begin + h.p_memsz);
                if (h.p_type != PT_GNU_RELRO) continue;
                l.readOnlyBegin = begin;
                l.readOnlyEnd = begin + h.p_memsz;
            }
            return 1;  // the program itself comes first
        },
        &layout);
    return layout;
}

// The function whose static `name` is.
inline std::string FunctionOf(const std::string& name) { return name.substr(0, name.rfind("::")); }

// What the check finds in the variables of some libraries that this program links.
struct Findings {
    std::vector<std::string> unkept;  // neither kept nor named in the exceptions
    std::set<std::string> found;      // every variable looked at
    // The functions with a keeping line that has not run yet, whose statics are taken as kept: a
    // test of the check runs them first, so that its verdict does not depend on the tests run
    // before it.
    std::set<std::string> notRunYet;
};

// What the check finds in `libraries`, with the exceptions `notKept`. False when nm cannot be
// run.
inline bool UnkeptGlobals(const std::vector<std::string>& libraries, Findings& out,
                          const std::set<std::string>& notKept = NotKept()) {
    // This program's own file: /proc/self would be nm's.
    const std::string self = "/proc/" + std::to_string(getpid()) + "/exe";
    std::vector<Symbol> linked;
    if (!ReadVariables("nm -C --defined-only --format=sysv " + self + " 2>/dev/null", linked)) return false;
    std::set<std::string> defined;
    for (const std::string& lib : libraries) {
        std::vector<Symbol> of;
        if (!ReadVariables("nm -C --defined-only --format=sysv '" + lib + "' 2>/dev/null", of)) return false;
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
    // A function's static is kept as its function first runs, by the keeping line's own static,
    // whose guard's first byte says whether it has been made. Until then it cannot be told by
    // where it lies: the statics of a function with a keeping line that has not run are taken
    // as kept; once its keeping lines have run, each of its statics is kept or named.
    std::set<std::string>& notRunYet = out.notRunYet;
    static const std::string guard = "guard variable for ";
    for (const Symbol& s : linked)
        if (s.name.rfind(guard, 0) == 0 && defined.count(s.name) && LastPart(s.name).rfind("zvKept_", 0) == 0 &&
            InFunction(s.name.substr(guard.size())) && *reinterpret_cast<const unsigned char*>(at(s)) == 0)
            notRunYet.insert(FunctionOf(s.name.substr(guard.size())));
    // The variables looked at, and how many of each name (an exception names one; the pieces
    // of one variable are one). A thread's variable is looked at wherever its block lies (the
    // main thread's is the tests'), and is never kept.
    std::vector<Symbol> watched;
    std::map<std::string, int> namesakes;
    for (const Symbol& s : linked) {
        if (!Watched(s.name) || !defined.count(s.name)) continue;
        if (!s.threadLocal && !layout.Writable(at(s))) continue;  // a constant, or code
        watched.push_back(s);
        if (s.piece <= 0) ++namesakes[s.name];
    }
    for (const Symbol& s : watched) {
        out.found.insert(s.name);
        if (!s.threadLocal && kept(s)) continue;
        if (notKept.count(s.name) && namesakes[s.name] == 1) continue;
        if (InFunction(s.name) && notRunYet.count(FunctionOf(s.name))) continue;
        if (std::find(out.unkept.begin(), out.unkept.end(), s.name) == out.unkept.end()) out.unkept.push_back(s.name);
    }
    return true;
}

}  // namespace programstatecheck
