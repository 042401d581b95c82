// The table of values a new element starts with, by type code. Each row lists its codes, the
// designation, whether the designation is hidden, the labels, the box (model units, tool
// orientation 0) and the optional variant and parameter text.
//
// Labels are written as one string, entries separated by '|'. An entry is the label text,
// optionally followed by "@0" (its show flag is written as 0) or "@-" (its show flag is not
// written); a plain entry gets the show flag 1. Labels after the last entry are not touched.
#include "editing/type_defaults.h"

#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/view.h"

namespace {

// Marks "do not write" for both a row's variant and a label's show flag. Zero cannot serve for
// this, because it is a real value in both places: type 10200 starts with variant 0, and "@0" asks
// for flag 0.
constexpr int kUnset = INT_MIN;
// This and the next two are separate bits, tested with &, so a row may combine them by or-ing. A
// further flag needs the next free bit, 8.
constexpr int kFlag9Zero = 1;         // the ninth show flag is written as 0 (no ninth label)
// Used by the rows of 10207 and 10208. For the other rows that ApplyTypeDefaults writes, it sets
// m_bShowFunction to 0.
constexpr int kKeepShowFunction = 2;  // m_bShowFunction is left as the slot holds it
// ApplyTypeDefaults accepts such a type but writes nothing to the slot; the row is there so that
// DefaultBox can answer for it.
constexpr int kBoxOnly = 4;           // only the box: the placement writes position and box

// Rows are filled by position, so a new member in the middle would shift the values of the whole
// table.
struct Row {
    // Codes that share all the values of the row. Each becomes a key of its own in Table(),
    // including the -1 of the row after 1056, whose labels can be asked for with type -1. A code
    // entered in two rows keeps the values of the first.
    std::vector<int> codes;
    // Points to a string literal, which lives as long as the program; DefaultDesignation depends
    // on that when it returns a view of it.
    const char* name;
    // The sense is reversed on the way into the slot: true here becomes 0 in m_bShowName. The name
    // itself is written in both cases.
    bool hideName;
    const char* labels;
    // Not written by ApplyTypeDefaults; DefaultBox hands the four numbers out in this order, and
    // applying them is left to the caller.
    int box[4];
    int variant;
    // The test is for the pointer, not for the text: any string given here, even an empty one,
    // replaces the slot's content, while nullptr leaves the old content standing.
    const char* content;  // nullptr: not written
    int flags;
};

// clang-format off
const Row kRows[] = {
    {{1000}, "-M", false, "U1|V1|W1|PE", {-12, -6, 24, 24}, kUnset, nullptr, 0},
    {{1001}, "-M", false, "U1|V1|W1|PE|W2|U2|V2", {-12, -6, 24, 27}, kUnset, nullptr, 0},
    {{1002}, "-M", false, "U1|V1|PE", {-12, -6, 24, 24}, kUnset, nullptr, 0},
    {{1003, 1005}, "-M", false, "U1|V1|W1|PE|U2|V2|W2", {-12, -6, 24, 27}, kUnset, nullptr, 0},
    {{1004}, "-M", false, "U1|V1|W1|PE|K|L|M", {-12, -6, 24, 27}, kUnset, nullptr, 0},
    {{1006}, "-M", false, "A1|A2|PE", {-3, -12, 24, 15}, kUnset, nullptr, 0},
    {{1007}, "-M", false, "A1|A2|PE|F1|F2", {-3, -12, 24, 15}, kUnset, nullptr, 0},
    {{1008}, "-M", false, "U1|V1|PE|U2|V2", {-12, -6, 24, 30}, kUnset, nullptr, 0},
    {{1009}, "-Fr", false, "U1|V1|PE", {-12, -3, 21, 15}, kUnset, nullptr, 0},
    {{1010}, "-M", false, "U1|V1|W1|PE", {-12, -6, 24, 30}, kUnset, nullptr, 0},
    {{1050}, "-R", false, "1|2", {-12, -3, 6, 18}, kUnset, nullptr, 0},
    {{1051}, "-R", false, "1|3|5|2|4|6", {-12, -3, 18, 18}, kUnset, nullptr, 0},
    {{1052}, "-T", false, "1|4|7|2|5|8|3|6|9", {-12, -3, 18, 21}, kUnset, nullptr, 0},
    {{1053}, "-G", false, "1|3|5|2|4|6|PE", {-12, -3, 21, 27}, kUnset, nullptr, 0},
    {{1054}, "-G", false, "L1|N|PE|U|V|W|PE", {-12, -3, 24, 33}, kUnset, nullptr, 0},
    {{1055}, "-G", false, "L1|L2|L3|PE|U|V|W|PE", {-12, -3, 24, 33}, kUnset, nullptr, 0},
    {{1056}, "-G", false, "RA|RC|I1|I2|I3|I4|+", {-12, -3, 54, 33}, kUnset, "1-0-0-001-200-010-025-050-05-05-00-0", 0},
    {{-1}, "", true, "R+|R-|+|AI|0V|AO", {-12, -3, 54, 33}, kUnset, nullptr, 0},  // follows 1056
    {{1057}, "-G", false, "L1|N|PE|M1|M2", {-12, -3, 18, 33}, kUnset, nullptr, 0},
    {{1058}, "-G", false, "L1|N|PE|M1|M2|F1|F2", {-12, -3, 24, 33}, kUnset, nullptr, 0},
    {{1059}, "-G", false, "L1|L2|L3|PE|M1|M2", {-12, -3, 24, 33}, kUnset, nullptr, 0},
    {{1060}, "-G", false, "L1|L2|L3|PE|M1|M2|F1|F2", {-12, -3, 24, 33}, kUnset, nullptr, 0},
    {{1061}, "-G", false, "RA|RC|IN|V+|+|AI|0V", {-12, -3, 39, 33}, kUnset, "0-050-230-0050-2000-05-05", 0},
    {{1062}, "-G", false, "IN|A1|A2", {-12, -3, 15, 27}, kUnset, "000/030/000/400", 0},
    {{1063}, "-G", false, "I1|I2|A1|A2", {-12, -3, 24, 27}, kUnset, "000/030/000/400", 0},
    {{1070, 1071}, "-K", false, "A1|A2|1|2", {-12, -3, 15, 15}, kUnset, nullptr, 0},
    {{1072}, "-K", false, "1|3|5|2|4|6|A1|A2", {-12, -3, 27, 15}, kUnset, nullptr, 0},
    {{1073}, "-K", false, "1|3|5|2|4|6|A1|A2|A3", {-12, -3, 33, 15}, kUnset, nullptr, 0},
    {{2006}, "-KM", false, "1|2", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{2000}, "-KM", false, "1|3|2|4", {-12, -3, 12, 15}, kUnset, nullptr, 0},
    {{2001, 2008}, "-KM", false, "1|3|5|2|4|6", {-12, -3, 18, 15}, kUnset, nullptr, 0},
    {{2002}, "-KM", false, "1|3|5|7|2|4|6|8", {-12, -3, 24, 15}, kUnset, nullptr, 0},
    {{2007}, "-S", false, "1|2", {-18, -3, 6, 15}, kUnset, nullptr, 0},
    {{2003}, "-S", false, "1|3|2|4", {-18, -3, 12, 15}, kUnset, nullptr, 0},
    {{2004}, "-S", false, "1|3|5|2|4|6", {-18, -3, 18, 15}, kUnset, nullptr, 0},
    {{2005}, "-S", false, "1|3|5|7|2|4|6|8", {-18, -3, 24, 15}, kUnset, nullptr, 0},
    {{3000, 3001, 3002, 3008, 3009}, "-X", false, "", {-12, -9, 6, 3}, kUnset, nullptr, 0},
    {{3003, 3010}, "-X", false, "", {-12, -9, 12, 3}, kUnset, nullptr, 0},
    {{3004, 3011}, "-X", false, "", {-12, -9, 18, 3}, kUnset, nullptr, 0},
    {{3005, 3006}, "-X", false, "", {-12, -9, 24, 3}, kUnset, nullptr, 0},
    {{3007}, "-X", false, "", {-12, -9, 30, 3}, kUnset, nullptr, 0},
    {{3012}, "-T", false, "1|2|3|4", {-14, -3, 15, 18}, kUnset, nullptr, 0},
    {{3013}, "-V", false, "1|2|3|4", {-14, -3, 15, 21}, kUnset, nullptr, 0},
    {{3014}, "-V", false, "1|2|3|4|PE", {-14, -3, 15, 21}, kUnset, nullptr, 0},
    {{3015}, "", true, "", {-9, -3, 8, 8}, kUnset, nullptr, 0},
    {{3016}, "-D", false, "1|2", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{3017}, "-T", false, "1|2|3|4|5|6", {-14, -3, 18, 18}, kUnset, nullptr, 0},
    {{3018}, "-V", false, "1|2|3|4|5|PE", {-14, -3, 21, 21}, kUnset, nullptr, 0},
    {{3019}, "-V", false, "+|-", {-12, -3, 9, 12}, kUnset, nullptr, 0},
    {{3020}, "-TC", false, "@0|@0", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{4011}, "-X", false, "", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{4012}, "-X", false, "", {-12, -3, 3, 3}, kUnset, nullptr, 0},
    {{4013}, "-X", false, "", {-9, -6, 12, 6}, kUnset, nullptr, 0},
    {{4014}, "-X", false, "", {-18, -6, 3, 6}, kUnset, nullptr, 0},
    {{4015}, "-X", false, "", {-12, -3, 9, 3}, kUnset, nullptr, 0},
    {{4016}, "-X", false, "", {-12, -3, 15, 3}, kUnset, nullptr, 0},
    {{4017}, "-X", false, "", {-12, -3, 21, 3}, kUnset, nullptr, 0},
    {{5000}, "-F", false, "1|2", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{5001, 5002}, "-F", false, "1|3|2|4", {-12, -3, 12, 15}, kUnset, nullptr, 0},
    {{5003}, "-F", false, "1|3|5|2|4|6", {-12, -3, 18, 15}, kUnset, nullptr, 0},
    {{5004}, "-F", false, "1|3|5|7|2|4|6|8", {-12, -3, 24, 15}, kUnset, nullptr, 0},
    {{5005, 6000}, "-F", false, "1|2", {-15, -3, 6, 15}, kUnset, nullptr, 0},
    {{5006, 5007, 6001, 6002}, "-F", false, "1|3|2|4", {-15, -3, 12, 15}, kUnset, nullptr, 0},
    {{5008, 6003}, "-F", false, "1|3|5|2|4|6", {-15, -3, 18, 15}, kUnset, nullptr, 0},
    {{5009, 6004}, "-F", false, "1|3|5|7|2|4|6|8", {-15, -3, 24, 15}, kUnset, nullptr, 0},
    {{6005}, "-F", false, "1|3|2|4", {-21, -3, 12, 21}, kUnset, nullptr, 0},
    {{6006}, "-F", false, "1|3|5|7|2|4|6|8", {-21, -3, 24, 21}, kUnset, nullptr, 0},
    {{6007}, "-F", false, "1|3|5|2|4|6", {-15, -3, 21, 15}, kUnset, nullptr, 0},
    {{6010}, "-Q", false, "1|2", {-21, -3, 6, 24}, kUnset, nullptr, 0},
    {{6008, 6011}, "-Q", false, "1|3|2|4", {-21, -3, 12, 24}, kUnset, nullptr, 0},
    {{6009}, "-Q", false, "1|3|5|2|4|6", {-21, -3, 18, 24}, kUnset, nullptr, 0},
    {{6012}, "-Q", false, "1|3|5|7|2|4|6|8", {-21, -3, 24, 24}, kUnset, nullptr, 0},
    {{6013}, "-F", false, "1|2|3", {-12, -3, 12, 21}, kUnset, nullptr, 0},
    {{6014}, "-F", false, "1|2|3|4|5", {-12, -3, 24, 21}, kUnset, nullptr, 0},
    {{7000}, "-K", false, "13|14", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{7001}, "-K", false, "11|12", {-12, -3, 6, 15}, kUnset, nullptr, 0},
    {{7002}, "-K", false, "11|13|12|14", {-12, -3, 15, 15}, kUnset, nullptr, 0},
    {{7003}, "-K", false, "11|12|14", {-12, -3, 12, 15}, kUnset, nullptr, 0},
    {{7004, 7008, 7012}, "-KA", false, "67|68", {-15, -3, 6, 15}, kUnset, nullptr, 0},
    {{7005, 7009, 7013}, "-KA", false, "55|56", {-15, -3, 6, 15}, kUnset, nullptr, 0},
    {{7006, 7010, 7014}, "-KA", false, "55|57|56|58", {-15, -3, 15, 15}, kUnset, nullptr, 0},
    {{7007, 7011, 7015}, "-KA", false, "55|56|58", {-15, -3, 12, 15}, kUnset, nullptr, 0},
    {{7500, 7506, 7512, 7520, 7526, 7532, 7551, 7553, 7559, 7570, 7576, 7582, 7588}, "-B", false, "1|2", {-18, -3, 9, 15}, kUnset, nullptr, 0},
    {{7550}, "-B", false, "1|2|3|4|5", {-15, -3, 12, 21}, kUnset, nullptr, 0},
    {{8000, 8004, 8008, 8012}, "-S", false, "13|14", {-18, -3, 6, 15}, kUnset, nullptr, 0},
    {{8001, 8005, 8009, 8013}, "-S", false, "11|12", {-18, -3, 6, 15}, kUnset, nullptr, 0},
    {{8002, 8006, 8010, 8014}, "-S", false, "11|13|12|14", {-18, -3, 15, 15}, kUnset, nullptr, 0},
    {{8003, 8007, 8011, 8015}, "-S", false, "11|12|14", {-18, -3, 12, 15}, kUnset, nullptr, 0},
    {{8016}, "-F", false, "97|98", {-18, -3, 6, 15}, kUnset, nullptr, 0},
    {{8017}, "-F", false, "95|96", {-18, -3, 6, 15}, kUnset, nullptr, 0},
    {{8018}, "-F", false, "95|97|96|98", {-18, -3, 15, 15}, kUnset, nullptr, 0},
    {{8019}, "-F", false, "95|96|98", {-18, -3, 12, 15}, kUnset, nullptr, 0},
    {{8020}, "-S", false, "1|2|3", {-18, -3, 12, 15}, kUnset, nullptr, 0},
    {{8021}, "-S", false, "1|2|3|4", {-18, -3, 18, 15}, kUnset, nullptr, 0},
    {{8022}, "-S", false, "1|2|3|4", {-18, -3, 12, 15}, kUnset, nullptr, 0},
    {{8023}, "-S", false, "@0|@0|0@-", {-18, -6, 6, 6}, kUnset, nullptr, 0},
    {{9000, 9002}, "-K", false, "A1|A2", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9003}, "-EV  ", false, "A1|A2", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9001}, "-K", false, "A1|B1|A2", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9004, 9005, 9006, 9007}, "-K", false, "A1|A2|0@-|1@-", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9008, 9009}, "-H", false, "X1|X2|0@-", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9010, 9011, 9012, 9013}, "-H", false, "X1|X2", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9014}, "-K", false, "A1|A2|0@0|0@0|0@0|0@0|0@0|0@0", {-15, -3, 9, 15}, kUnset, nullptr, kFlag9Zero},
    {{9015}, "-K", false, "A1|A2|0@-|1@-|0@-|1@-", {-15, -3, 9, 15}, kUnset, nullptr, 0},
    {{9016}, "-C", false, "A1|C|D|R|0@-|0@-|A2", {-15, -3, 18, 15}, kUnset, nullptr, 0},
    {{9040, 9042}, "-K", false, "L1|L2|L3|N", {-15, -3, 18, 15}, kUnset, nullptr, 0},
    {{9041, 9043}, "-K", false, "L1|L2|L3", {-15, -3, 18, 15}, kUnset, nullptr, 0},
    {{10000, 10010, 10020, 10030, 10041}, "-U", false, "", {-3, -9, 21, 15}, kUnset, nullptr, 0},
    {{10040}, "-U", false, "", {-3, -9, 21, 9}, kUnset, nullptr, 0},
    {{10050, 10051, 10052, 10053, 10060, 10061, 10062}, "-U", false, "", {-3, -9, 15, 9}, kUnset, nullptr, 0},
    {{10063}, "-C", false, "R|C@0|D@0|Q@0|0@-|0@-", {-3, -9, 21, 21}, kUnset, nullptr, 0},
    {{10064, 10065}, "-U", false, "S@0|R@0|Q@-", {-3, -9, 21, 15}, kUnset, nullptr, 0},
    {{10066, 10067, 10068}, "-T", false, "IN@0|Q@0|0@-|1@-", {-3, -9, 21, 15}, kUnset, nullptr, 0},
    {{10069}, "-T", false, "IN@0|Q@0|0@-|1@-|0@-|1@-", {-3, -9, 21, 15}, kUnset, nullptr, 0},
    {{10070}, "-I", false, "", {-21, -3, 3, 3}, kUnset, nullptr, 0},
    {{10071}, "-Q", false, "", {-3, -3, 21, 3}, kUnset, nullptr, 0},
    {{10072}, "-D", false, "a|b|0@-|c|d", {-6, -24, 21, 3}, kUnset, nullptr, 0},
    {{10073}, "-D", false, "a|b|0@-|c|d|e|f|g|.", {-6, -27, 21, 3}, kUnset, nullptr, 0},
    {{10074}, "-D", false, "1|2|4|8|C", {-6, -24, 21, 3}, kUnset, nullptr, 0},
    {{10075}, "-C", false, "+@0|-@0|R@0|Q@0|0@-|0@-|L@0", {-3, -9, 21, 30}, kUnset, nullptr, 0},
    {{CT_GRAFCET_INITIAL_STEP}, "0", false, "", {-6, -3, 12, 15}, kUnset, nullptr, 0},
    {{CT_GRAFCET_STEP}, "1", false, "", {-6, -3, 12, 15}, kUnset, nullptr, 0},
    {{CT_GRAFCET_TRANSITION}, "", true, "", {-6, -3, 24, 9}, kUnset, "", 0},
    {{CT_GRAFCET_ACTION}, "", false, "0@-|0@-|0@-|0@-|0@-|0@-|0@-", {-3, -12, 21, 6}, kUnset, "", kFlag9Zero},
    {{CT_GRAFCET_INPUT_LINK}, "1", false, "", {-3, -12, 3, 3}, kUnset, nullptr, 0},
    {{CT_GRAFCET_OUTPUT_LINK}, "1", false, "", {-3, -3, 3, 12}, kUnset, nullptr, 0},
    {{CT_GRAFCET_MACRO_STEP}, "M", false, "", {-9, -3, 9, 21}, kUnset, nullptr, 0},
    {{10200}, "", true, "@-|@-|@-|@-|@-|@-|@-|@-", {-3, -3, 33, 57}, 0, nullptr, 0},
    {{10201}, "", true, "@-|@-|@-|@-|@-|@-|@-|@-", {-3, -3, 32, 57}, 0, nullptr, 0},
    {{10202}, "LOGO", false, "", {-3, -3, 87, 105}, 1, "192.128.000.001", 0},
    {{10203}, "PLC", false, "", {-3, -3, 165, 141}, 1, "192.128.000.001", 0},
    {{10204}, "I0.0", false, "||", {-12, -3, 12, 27}, 1, nullptr, 0},
    {{10205}, "Q0.0", false, "||", {-12, -3, 12, 27}, 1, nullptr, 0},
    {{10206}, "-CPU", false, "@0|@0|@0|@0|@0", {-12, -3, 30, 27}, kUnset, "192.128.000.001", 0},
    {{10207}, "1M", false, "||", {-12, -3, 12, 27}, 1, nullptr, kKeepShowFunction},
    {{10208}, "1L", false, "||", {-12, -3, 12, 27}, 0, nullptr, kKeepShowFunction},
    {{10500}, "-A", false, "50|50|-a0|@0|-a1|-a0@0|@0|-a1@0|-A+@-", {-21, -9, 69, 57}, 5, "-A-", 0},
    {{10501}, "-A", false, "50|50|-a0|@0|-a1|-a0@0|@0|-a1@0|-A+@-", {-18, -9, 69, 57}, 6, "-A-", 0},
    {{10502, 10503, 10504, 10506}, "-A", false, "50|50|-a0|@0|-a1|-a0@0|@0|-a1@0|-A+@-", {-18, -15, 54, 57}, 6, "-A-", 0},
    {{10505}, "-A", false, "50|50|-a0|@0|-a1|-a0@0|@0|-a1@0|-A+@-", {-18, -15, 54, 57}, 5, "-A-", 0},
    {{10507}, "-V", false, "@0|@0|-v|@0|@0|@0|@0|@0|V+@-", {-18, -15, 54, 57}, 5, "V-", 0},
    {{10508}, "-M", true, "50|@0|@0|@0|@0|@0|@0|@0|-M+@-", {-18, -15, 54, 57}, 5, "-M-", 0},
    {{10509}, "-M", true, "50|50|@0|@0|@0|@0|@0|@0|-MD@-", {-18, -15, 54, 57}, 2, "-MI", 0},
    {{10550}, "-M", true, "50|50|-FC2|@0|@0|@0|-FC1|000.025.050.075.100.-G   .0.-M   .0@0|-MD@0", {-15, -15, 136, 30}, 0, "-MI", 0},
    {{4001}, "", false, "", {-6, -3, 3, 3}, kUnset, nullptr, kBoxOnly},
    {{4003}, "", false, "", {-6, -3, 3, 6}, kUnset, nullptr, kBoxOnly},
    {{4004}, "", false, "", {-3, -3, 6, 6}, kUnset, nullptr, kBoxOnly},
};
// clang-format on

struct Label {
    // The text without its "@0" or "@-" ending, ready to be copied into the slot.
    std::string text;
    int flag;  // 1, 0, or kUnset (not written)
};

// What a lookup yields: the row as written in the table, and its label string already taken apart,
// so the parsing is done once and not at each placement.
struct Entry {
    // Points into kRows, which is constant and static, so it stays valid. Table() sets it for all
    // its entries, which is why users of Find read through it without a test.
    const Row* row = nullptr;
    std::vector<Label> labels;
};

// Splits the string at the bars and turns each ending into a flag. "A1|A2|0@-|1@-" gives four
// labels: A1 and A2 with flag 1, then 0 and 1 with kUnset. The position in the result is the label
// number less one.
std::vector<Label> ParseLabels(const char* spec) {
    std::vector<Label> out;
    std::string s = spec;
    // Without this return the loop would still push one entry, and an element without labels would
    // get an empty first label with show flag 1.
    if (s.empty()) return out;
    size_t start = 0;
    for (;;) {
        // Finds no further bar at the last entry; npos then makes the substring run to the end and
        // later ends the loop.
        size_t bar = s.find('|', start);
        std::string item = s.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Starts as a plain entry: the whole item as text and the flag 1. The test below corrects
        // both if there is an ending.
        Label l{item, 1};
        // The size is checked first because size() - 2 is unsigned and would wrap round to a huge
        // index for a one-character label such as "1". An item of just "@0" passes the test and
        // becomes an empty text with flag 0.
        if (item.size() >= 2 && item[item.size() - 2] == '@') {
            // Anything but '0' after the '@' counts as "not written". A label whose own text has
            // '@' as its last but one character would be cut the same way, so such a text cannot
            // be expressed here.
            l.flag = item.back() == '0' ? 0 : kUnset;
            l.text = item.substr(0, item.size() - 2);
        }
        out.push_back(std::move(l));
        // Comes after the push so that the last entry is kept.
        if (bar == std::string::npos) break;
        // After a bar at the very end, start equals the length, which substr accepts and answers
        // with an empty string. So "||" gives three empty labels with flag 1, not two.
        start = bar + 1;
    }
    return out;
}

// Turns the rows into a map from type code to entry on first use. It is not changed afterwards, so
// pointers and views into it may be handed out.
const std::unordered_map<int, Entry>& Table() {
    static const std::unordered_map<int, Entry> table = [] {
        std::unordered_map<int, Entry> t;
        // The reference is needed: the entry stores the address of r, which must be that of the
        // row in kRows and not of a loop copy that ends with the iteration.
        for (const Row& r : kRows) {
            Entry e{&r, ParseLabels(r.labels)};
            // emplace leaves an existing key alone, so with a repeated code the earlier row stands
            // and the later one is ignored without notice. Each code gets its own copy of the
            // entry.
            for (int code : r.codes) t.emplace(code, e);
        }
        return t;
    }();
    return table;
}

// The one lookup behind all the functions below. A code without a row gives nullptr, which each of
// them turns into its own answer: false, 0 or an empty view.
const Entry* Find(int type) {
    const auto& t = Table();
    auto it = t.find(type);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace

// Writes the starting values of a type into a slot: name, show flags, labels, then variant and
// content where the row has them. Both checks come before the first write, so false means that the
// slot is unchanged. What a row leaves out keeps the value the slot already held.
bool ApplyTypeDefaults(CZentorvikView& view, int slot, int type) {
    const Entry* e = Find(type);
    if (!e) return false;
    if (slot < 0 || slot >= kSlotCount) return false;
    const Row& r = *e->row;
    // True although nothing was written: the type is known, and position and box are the
    // placement's business. Callers cannot take true to mean that the name or labels were set.
    if (r.flags & kBoxOnly) return true;
    view.m_strName[slot] = r.name;
    view.m_bShowName[slot] = r.hideName ? 0 : 1;
    if (!(r.flags & kKeepShowFunction)) view.m_bShowFunction[slot] = 0;
    // Labels are numbered from 1, and k is passed on as that number. The longest rows, such as
    // 1052, have nine entries, so Text and Param must accept 1 to 9.
    int k = 1;
    for (const Label& l : e->labels) {
        // Type 1050 with "1|2" writes labels 1 and 2 and then stops; whatever texts the slot holds
        // from label 3 on remain.
        view.Text(k)[slot] = l.text;
        // The text is written even where the flag is not. For type 9004, labels 3 and 4 become "0"
        // and "1" while Param(3) and Param(4) keep their values.
        if (l.flag != kUnset) view.Param(k)[slot] = l.flag;
        ++k;
    }
    // Needed because the loop does not get that far in the rows with this bit: 9014 has eight
    // labels and CT_GRAFCET_ACTION has seven.
    if (r.flags & kFlag9Zero) view.m_nParam9[slot] = 0;
    // Compared with kUnset and not with 0, so that the variant 0 of type 10200 is written over an
    // older value in the slot.
    if (r.variant != kUnset) view.m_nVariant[slot] = r.variant;
    if (r.content) view.m_strContent[slot] = r.content;
    return true;
}

// The view refers to the literal in the table and may be kept. An unknown type gives an empty
// view, so emptiness alone does not tell whether the type has a row.
std::string_view DefaultDesignation(int type) {
    const Entry* e = Find(type);
    return e ? std::string_view(e->row->name) : std::string_view();
}

// The array parameter is really a pointer: the caller must provide room for four ints, and the
// compiler does not check it. On false the array is left as it was. Type 1000, for example, gives
// -12, -6, 24, 24.
bool DefaultBox(int type, int box[4]) {
    const Entry* e = Find(type);
    if (!e) return false;
    for (int i = 0; i < 4; ++i) box[i] = e->row->box[i];
    return true;
}

// Counts all entries of the label string, also those whose flag is not written: "a|b|0@-|c|d" of
// type 10072 counts as 5. The result 0 stands for a type without labels and for an unknown type
// alike.
int DefaultLabelCount(int type) {
    const Entry* e = Find(type);
    return e ? static_cast<int>(e->labels.size()) : 0;
}

// Takes the same label numbers from 1 as ApplyTypeDefaults. The view refers to a string inside the
// static table, so it stays valid after the call.
std::string_view DefaultLabel(int type, int k) {
    const Entry* e = Find(type);
    // The size is cast to int so that the comparison is signed like k. Numbers below 1 or past the
    // last label give an empty view and do not reach the index below.
    if (!e || k < 1 || k > static_cast<int>(e->labels.size())) return {};
    // Label k is stored at index k - 1: for type 1056, k = 2 reads element 1, which is "RC". The
    // text comes without its "@" ending, because ParseLabels has already removed it.
    return e->labels[static_cast<size_t>(k - 1)].text;
}
