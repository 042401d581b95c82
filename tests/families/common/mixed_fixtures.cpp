// The all-family sheets of tests/data (mixed_fixtures.h).
#include "mixed_fixtures.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zvt_families_common_mixed_fixtures {
namespace {

// Every family's 999-slot bench sheet, in the order the mixed sheet takes them.
const char* const kFamilySheets[] = {
    "power_bench_999.cad",      "protection_bench_999.cad",       "contacts_bench_999.cad",
    "coils_bench_999.cad",      "timers_bench_999.cad",           "sensors_bench_999.cad",
    "motors_bench_999.cad",     "solid_state_bench_999.cad",      "starters_bench_999.cad",
    "dc_drives_bench_999.cad",  "ac_drives_bench_999.cad",        "logic_bench_999.cad",
    "logic_blocks_bench_999.cad", "grafcet_bench_999.cad",        "ioexchange_bench_999.cad",
    "logo_bench_999.cad",       "plc_bench_999.cad",              "pneumatic_bench_999.cad",
    "pneumatic_motion_bench_999.cad", "pneumatic_rotary_bench_999.cad",
};
constexpr int kFamilies = static_cast<int>(std::size(kFamilySheets));

// Copies the members a schematic file stores from slot i of `from` into slot n of `to`,
// moved by (dx, dy).
void CopySlot(CZentorvikView& from, int i, CZentorvikView& to, int n, int dx, int dy) {
    to.m_nType[n] = from.m_nType[i];
    to.m_strName[n] = from.m_strName[i];
    to.m_nX[n] = from.m_nX[i] + dx;
    to.m_nY[n] = from.m_nY[i] + dy;
    to.m_nX2[n] = from.m_nX2[i] + dx;
    to.m_nY2[n] = from.m_nY2[i] + dy;
    to.m_nBoxX1[n] = from.m_nBoxX1[i];
    to.m_nBoxY1[n] = from.m_nBoxY1[i];
    to.m_nBoxX2[n] = from.m_nBoxX2[i];
    to.m_nBoxY2[n] = from.m_nBoxY2[i];
    to.m_bDeleted[n] = from.m_bDeleted[i];
    to.m_nVariant[n] = from.m_nVariant[i];
    to.m_nOrientation[n] = from.m_nOrientation[i];
    to.m_nLineSize[n] = from.m_nLineSize[i];
    to.m_bShowName[n] = from.m_bShowName[i];
    to.m_bShowFunction[n] = from.m_bShowFunction[i];
    to.m_strFunction[n] = from.m_strFunction[i];
    to.m_nNet1[n] = from.m_nNet1[i];
    to.m_nNet2[n] = from.m_nNet2[i];
    for (int t = 1; t <= 9; ++t) {
        to.Text(t)[n] = from.Text(t)[i];
        to.Param(t)[n] = from.Param(t)[i];
    }
    to.m_strContent[n] = from.m_strContent[i];
}

// A sheet of `total` slots: about total / 20 from the start of each family's bench sheet, read
// from the folder `sheets` (a drive's continuation slot goes along with it), each family's part
// in its own area of a grid five areas wide.
void BuildMixedSheet(FamilyHarness& h, const std::string& sheets, int total) {
    struct Part {
        FamilyHarness source;
        int count = 0;
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    };
    std::vector<Part> parts(kFamilies);
    int taken = 0;
    for (int f = 0; f < kFamilies; ++f) {
        Part& p = parts[f];
        CZentorvikView& s = p.source.view;
        std::ifstream in(sheets + "/" + kFamilySheets[f], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(s.ParseSchematicText(text.str())) << kFamilySheets[f];
        const int quota = (total - taken) / (kFamilies - f);
        p.count = std::min(quota, s.m_nCount);
        if (p.count > 0 && p.count < s.m_nCount && s.m_nType[p.count] == CT_CONTINUATION) --p.count;
        if (p.count > 0 && s.m_nType[p.count - 1] == CT_AC_DRIVE_CONTROL) --p.count;
        taken += p.count;
        for (int i = 0; i < p.count; ++i) {
            // The origin, the second end point and the selection box the symbol draws in.
            p.minX = std::min({p.minX, s.m_nX[i], s.m_nX[i] + s.m_nBoxX1[i]});
            p.minY = std::min({p.minY, s.m_nY[i], s.m_nY[i] + s.m_nBoxY1[i]});
            p.maxX = std::max({p.maxX, s.m_nX[i], s.m_nX2[i], s.m_nX[i] + s.m_nBoxX2[i]});
            p.maxY = std::max({p.maxY, s.m_nY[i], s.m_nY2[i], s.m_nY[i] + s.m_nBoxY2[i]});
        }
    }
    // Rows of five areas, each as wide and as high as its part plus a margin.
    constexpr int kMargin = 40, kPerRow = 5;
    int y = 0;
    for (int row = 0; row * kPerRow < kFamilies; ++row) {
        int x = 0, height = 0;
        for (int f = row * kPerRow; f < std::min(kFamilies, (row + 1) * kPerRow); ++f) {
            Part& p = parts[f];
            if (p.count == 0) continue;
            for (int i = 0; i < p.count; ++i) {
                const int n = h.view.AppendSlot();
                ASSERT_GE(n, 0);
                CopySlot(p.source.view, i, h.view, n, x - p.minX, y - p.minY);
            }
            x += p.maxX - p.minX + kMargin;
            height = std::max(height, p.maxY - p.minY + kMargin);
        }
        y += height;
    }
}

}  // namespace
}  // namespace zvt_families_common_mixed_fixtures

std::vector<FixtureFile> MixedFixtureFiles(const std::string& sheets) {
    using namespace zvt_families_common_mixed_fixtures;
    return {
        {"mixed_all_bench_999.cad", [sheets](FamilyHarness& h) { BuildMixedSheet(h, sheets, CZentorvikView::kMaxCount); }},
        {"mixed_all_bench_250.cad", [sheets](FamilyHarness& h) { BuildMixedSheet(h, sheets, 250); }},
    };
}
