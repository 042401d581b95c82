// Which module globals of the program's libraries the tests would not put back before every
// test: every variable named g_... that a library defines and this test program links, less the
// kept ones (platform/program_state.h) and those that must not be put back (below). Read from
// the symbol tables with nm.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/program_state.h"

namespace programstatecheck {

// Not put back, and why.
inline const std::set<std::string>& NotKept() {
    static const std::set<std::string> names = {
        // Serial numbers and generations that only count up: set back, a copy made under an
        // old number could pass for a current one.
        "g_paintCounter", "g_serial", "g_nextSerial", "g_tableVersions",
        // Tables per view, whose entries leave with their view.
        "g_memories", "g_runs", "g_links", "g_panelWindows",
        // What the last paint found, checked against the view's tables and paint before use.
        "g_last", "g_lastFeeds", "g_lastView", "g_lastTable", "g_contactsFedBy", "g_sweepCoils",
        // Hold nothing.
        "g_silent", "g_default",
        // The register of kept variables itself.
        "g_taken",
    };
    return names;
}

// The variables' names `command` lists (nm -C output), the last part of each, with no
// [abi:...] tag; only those of the data sections.
inline bool ReadGlobals(const std::string& command, std::set<std::string>& names) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char line[4096];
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
        if (kind != "b" && kind != "B" && kind != "d" && kind != "D" && kind != "u") continue;
        std::string name = s.substr(k2 + 1);
        if (const size_t tag = name.find("[abi:"); tag != std::string::npos) name.erase(tag);
        for (size_t a; (a = name.find("(anonymous namespace)::")) != std::string::npos;) name.erase(a, 23);
        if (name.find('(') != std::string::npos) continue;  // a function's own static
        if (const size_t last = name.rfind("::"); last != std::string::npos) name.erase(0, last + 2);
        if (name.rfind("g_", 0) == 0) names.insert(name);
    }
    return pclose(p) == 0 && any;
}

// The unkept globals of `libraries` that this program links, and all the globals found. False
// when nm cannot be run.
inline bool UnkeptGlobals(const std::vector<std::string>& libraries, std::vector<std::string>& unkept,
                          std::set<std::string>& found) {
    std::set<std::string> linked;
    // This program's own file: /proc/self would be nm's.
    const std::string self = "/proc/" + std::to_string(getpid()) + "/exe";
    if (!ReadGlobals("nm -C --defined-only " + self + " 2>/dev/null", linked)) return false;
    std::set<std::string> defined;
    for (const std::string& lib : libraries)
        if (!ReadGlobals("nm -C --defined-only '" + lib + "' 2>/dev/null", defined)) return false;
    const std::vector<std::string> keptList = program_state::KeptNames();
    const std::set<std::string> kept(keptList.begin(), keptList.end());
    for (const std::string& name : defined) {
        if (!linked.count(name)) continue;
        found.insert(name);
        if (!kept.count(name) && !NotKept().count(name)) unkept.push_back(name);
    }
    return true;
}

}  // namespace programstatecheck
