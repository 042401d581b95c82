// The circuits of the exchange fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "../logic/rig.h"

namespace zvt_families_io_exchange_fixtures {
namespace {

using namespace logictest;

// A block of `type` for `byte` at (x, y) naming its bits.
int Block(FamilyHarness& h, int type, int byte, int x, int y, std::vector<const char*> bits) {
    const int b = h.Place(type, x, y);
    h.view.m_nVariant[b] = byte;
    h.view.m_bShowName[b] = 0;
    for (size_t k = 0; k < bits.size() && k < 8; ++k) h.view.Text(static_cast<int>(k) + 1)[b] = bits[k];
    return b;
}

// The input block (byte 0: -S1, -S2) at slot 0; two ladder rungs, a NO contact of each bit
// name driving an assign output -K1 / -K2 by direct joins; the output block (byte 1: -K1, -K2)
// last, so it writes after the rungs have been evaluated. Slots: contact -S1 3, -K1 4,
// contact -S2 7, -K2 8 (a rung is a supply, its wire, the contact and the output).
void BuildBlocks(FamilyHarness& h) {
    Block(h, 10200, 0, 10, 10, {"-S1", "-S2"});
    int y = 120;
    for (const char* n : {"1", "2"}) {
        FeedPlus(h, 60, y);
        Named(h, 10050, 60, y, (std::string("-S") + n).c_str());
        Named(h, 10060, 72, y, (std::string("-K") + n).c_str());
        y += 30;
    }
    Block(h, 10201, 1, 120, 10, {"-K1", "-K2"});
}

// Eight input blocks, then eight output blocks, one per byte, each bit named after a rung of
// the sheet: a NO contact "-Ib.k" driving an assign "-Qb.k"; rungs fill the sheet to 999 slots.
// The output blocks come after every input block: an input block after them would put the
// other program's output bytes back before the record is written.
std::vector<std::string> BitNames(const char* prefix, int b) {
    std::vector<std::string> names;
    for (int k = 0; k < 8; ++k) names.push_back(prefix + std::to_string(b) + "." + std::to_string(k));
    return names;
}

void NameBits(FamilyHarness& h, int block, const std::vector<std::string>& names) {
    for (int k = 0; k < 8; ++k) h.view.Text(k + 1)[block] = names[static_cast<size_t>(k)];
}

void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int b = 0; b < 8; ++b) NameBits(h, Block(h, 10200, b, 10 + 40 * b, 10, {}), BitNames("-I", b));
    for (int b = 0; b < 8; ++b) NameBits(h, Block(h, 10201, b, 10 + 40 * b, 80, {}), BitNames("-Q", b));
    for (int cell = 0; v.m_nCount + 4 <= CZentorvikView::kMaxCount; ++cell) {
        const int x = 40 + (cell % 16) * 40;
        const int y = 160 + (cell / 16) * 12;
        const int b = cell / 8 % 8, k = cell % 8;
        const std::string bit = std::to_string(b) + "." + std::to_string(k);
        FeedPlus(h, x, y);
        Named(h, 10050, x, y, ("-I" + bit).c_str());
        Named(h, 10060, x + 12, y, ("-Q" + bit).c_str());
    }
    while (v.m_nCount < CZentorvikView::kMaxCount) h.Wire(0, 900 + v.m_nCount, 3, 900 + v.m_nCount);
}

}  // namespace
}  // namespace zvt_families_io_exchange_fixtures

const std::vector<FixtureFile>& IoExchangeFixtureFiles() {
    using namespace zvt_families_io_exchange_fixtures;
    static const std::vector<FixtureFile> f = {
        {"ioexchange_blocks.cad", BuildBlocks},
        {"ioexchange_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
