#include <charconv>
#include <cmath>
#include <system_error>

#include "zvsim.h"

namespace zvsim {

bool ParseInt(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && p == end;
}

bool ParseDouble(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    return ec == std::errc{} && p == end && std::isfinite(value);
}

Args::Args(const std::vector<std::string>& argv, std::vector<std::string_view> known,
           std::vector<std::string_view> repeatable, std::vector<std::string_view> switches) {
    auto listed = [](const std::vector<std::string_view>& list, const std::string& name) {
        for (std::string_view k : list)
            if (k == name) return true;
        return false;
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (optionsEnded || a.size() < 3 || a.compare(0, 2, "--") != 0) {
            if (a == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            positional_.push_back(a);
            continue;
        }
        std::string name = a.substr(2);
        std::string value;
        const size_t eq = name.find('=');
        if (eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const bool isRepeatable = listed(repeatable, name);
        const bool isSwitch = listed(switches, name);
        if (!listed(known, name) && !isRepeatable && !isSwitch) throw UsageError("unknown option --" + name);
        if (options_.count(name) && !isRepeatable) throw UsageError("option --" + name + " given twice");
        if (isSwitch) {
            if (eq != std::string::npos) throw UsageError("option --" + name + " takes no value");
        } else if (eq == std::string::npos) {
            if (i + 1 >= argv.size()) throw UsageError("option --" + name + " needs a value");
            value = argv[++i];
        }
        if (isRepeatable) repeated_[name].push_back(value);
        options_[std::move(name)] = std::move(value);
    }
}

const std::string& Args::Text(std::string_view name) const {
    const auto it = options_.find(name);
    if (it == options_.end()) throw UsageError("missing option --" + std::string(name));
    return it->second;
}

int Args::Int(std::string_view name, int fallback) const {
    if (!Has(name)) return fallback;
    int v = 0;
    if (!ParseInt(Text(name), v))
        throw UsageError("--" + std::string(name) + ": not an integer: \"" + Text(name) + "\"");
    return v;
}

int Args::Flag(std::string_view name, int fallback) const {
    if (!Has(name)) return fallback;
    const std::string& t = Text(name);
    if (t != "0" && t != "1") throw UsageError("--" + std::string(name) + ": expected 0 or 1, got \"" + t + "\"");
    return t == "1";
}

double Args::Double(std::string_view name) const {
    double v = 0;
    if (!ParseDouble(Text(name), v))
        throw UsageError("--" + std::string(name) + ": not a number: \"" + Text(name) + "\"");
    return v;
}

std::vector<std::string> Args::All(std::string_view name) const {
    const auto it = repeated_.find(name);
    return it == repeated_.end() ? std::vector<std::string>{} : it->second;
}

std::pair<int, int> Args::IntPair(std::string_view name) const {
    const std::string& t = Text(name);
    const size_t comma = t.find(',');
    int x = 0, y = 0;
    if (comma == std::string::npos || !ParseInt(std::string_view(t).substr(0, comma), x) ||
        !ParseInt(std::string_view(t).substr(comma + 1), y))
        throw UsageError("--" + std::string(name) + ": expected X,Y with integers, got \"" + t + "\"");
    return {x, y};
}

}  // namespace zvsim
