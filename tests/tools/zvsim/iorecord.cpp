// zvsim iorecord: the I/O exchange record as the program writes it and as it reads one.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "families/io_exchange/record.h"
#include "zvsim.h"

namespace zvsim {

std::vector<int> ParseIntList(const std::string& text, size_t count, int max, const char* what) {
    std::vector<int> values;
    size_t at = 0;
    for (;;) {
        const size_t comma = text.find(',', at);
        const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int v = 0;
        if (!ParseInt(item, v) || v < 0 || v > max)
            throw UsageError(std::string(what) + ": expected numbers 0.." + std::to_string(max) + ", got \"" + text + "\"");
        values.push_back(v);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    if (values.size() != count)
        throw UsageError(std::string(what) + ": expected " + std::to_string(count) + " numbers, got \"" + text + "\"");
    return values;
}

std::string JoinInts(const int* values, int count, int step) {
    std::string s;
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + std::to_string(values[i * step]);
    return s;
}

namespace {

int Write(const std::vector<std::string>& argv) {
    const Args args(argv, {"in", "out", "words"});
    if (!args.Positional().empty()) throw UsageError("write takes no file");
    int in[8] = {}, out[8] = {}, words[32] = {};
    const std::vector<int> i = ParseIntList(args.Text("in"), 8, 255, "--in");
    const std::vector<int> o = ParseIntList(args.Text("out"), 8, 255, "--out");
    for (int k = 0; k < 8; ++k) {
        in[k] = i[static_cast<size_t>(k)];
        out[k] = o[static_cast<size_t>(k)];
    }
    if (args.Has("words")) {
        const std::vector<int> w = ParseIntList(args.Text("words"), 16, 99999, "--words");
        for (int j = 0; j < 16; ++j) words[2 * j] = w[static_cast<size_t>(j)];
    }
    // The program's views write the mark 0.
    std::printf("%s\\0\n", ioxchg::FormatIoRecord(in, out, words, 0).c_str());
    return kExitOk;
}

int Read(const std::vector<std::string>& argv) {
    const Args args(argv, {});
    if (!args.Positional().empty()) throw UsageError("read takes the record on standard input");
    const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    ioxchg::IoRecord r;
    if (!ioxchg::IsPartnerRecord(text, r)) {
        std::printf("refused\n");
        return kExitOk;
    }
    std::printf("in=%s\nout=%s\nwords=%s\n", JoinInts(r.in, 8, 1).c_str(), JoinInts(r.out, 8, 1).c_str(),
                JoinInts(r.words, 16, 1).c_str());
    return kExitOk;
}

}  // namespace

int RunIoRecord(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("iorecord needs write or read");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "write") return Write(rest);
    if (args[0] == "read") return Read(rest);
    throw UsageError("iorecord needs write or read, got \"" + args[0] + "\"");
}

}  // namespace zvsim
