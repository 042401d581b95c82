// zvsim, the headless probe: shared pieces of the subcommands.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zvsim {

// Exit codes of every subcommand.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A bad command line: main prints the message on stderr and exits with kExitUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one subcommand: positionals and "--name value" / "--name=value" options.
// "--" ends the options. Unknown options, repeated options and options without a value are
// usage errors, except the options named repeatable (each use adds a value) and the switches
// (options without a value, "--name" alone).
class Args {
public:
    Args(const std::vector<std::string>& argv, std::vector<std::string_view> known,
         std::vector<std::string_view> repeatable = {}, std::vector<std::string_view> switches = {});

    const std::vector<std::string>& Positional() const { return positional_; }
    bool Has(std::string_view name) const { return options_.count(std::string(name)) != 0; }
    // The option's text; a usage error when it is missing.
    const std::string& Text(std::string_view name) const;

    int Int(std::string_view name, int fallback) const;
    int Flag(std::string_view name, int fallback) const;  // 0 or 1
    double Double(std::string_view name) const;
    std::pair<int, int> IntPair(std::string_view name) const;  // "X,Y"
    // Every value of a repeatable option, in command-line order.
    std::vector<std::string> All(std::string_view name) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string, std::less<>> options_;
    std::map<std::string, std::vector<std::string>, std::less<>> repeated_;
};

// Strict locale-independent number parsing of a whole text; false when it is not one.
bool ParseInt(std::string_view text, int& value);
bool ParseDouble(std::string_view text, double& value);

// The subcommands: each gets the arguments after its name and returns an exit code.
int RunDraw(const std::vector<std::string>& args);
int RunRun(const std::vector<std::string>& args);
int RunBench(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);
int RunRoundtrip(const std::vector<std::string>& args);
int RunSheet(const std::vector<std::string>& args);
int RunIoRecord(const std::vector<std::string>& args);

// "A,B,C": exactly `count` numbers 0..max (a usage error naming `what` otherwise).
std::vector<int> ParseIntList(const std::string& text, size_t count, int max, const char* what);
// count values, every step-th, joined by commas.
std::string JoinInts(const int* values, int count, int step);

}  // namespace zvsim
