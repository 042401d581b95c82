// The PLC link sheets of tests/data (plc_link_fixtures.h).
#include "plc_link_fixtures.h"

#include <string>
#include <vector>

namespace zvt_families_plc_plc_link_fixtures {
namespace {

// A LOGO! module and an S7-1200 module that both ask for their link to 127.0.0.1, each
// reading its first area and writing its second.
void LinkModules(FamilyHarness& h) {
    for (int type : {10202, 10203}) {
        const int m = h.Place(type, type == 10202 ? 20 : 140, 20);
        h.view.m_nLineSize[m] = 1;
        h.view.m_strContent[m] = "127.0.0.1";
        h.view.m_nParam7[m] = 0;
        h.view.m_nParam8[m] = 1;
    }
}

// Modules that ask for links with every kind of bad address and out-of-range settings, at the
// ends of the coordinates (tests/data/hostile/plc_link_extremes.cad).
void LinkExtremes(FamilyHarness& h) {
    const char* addresses[] = {"", "999.999.999.999", "1111.2222.3333.4444", "127.0.0.1.", "0.0.0.0",
                               "127.0.0.1 ", "-1.0.0.1", "1.2.3.4"};
    const int values[] = {1, 2, -1, 2147483647, -2147483647 - 1, 0};
    int n = 0;
    for (int type : {10202, 10203, 10206}) {
        for (const char* address : addresses) {
            const int m = h.Place(type, n % 2 ? 2147483647 : -2147483647 - 1, n * 7);
            h.view.m_nLineSize[m] = values[n % 6] == 0 ? 1 : values[n % 6];
            h.view.m_strContent[m] = n % 5 == 4 ? std::string(300, '9') : address;
            h.view.m_nParam7[m] = values[(n + 1) % 6];
            h.view.m_nParam8[m] = values[(n + 2) % 6];
            ++n;
        }
    }
}

}  // namespace
}  // namespace zvt_families_plc_plc_link_fixtures

const std::vector<FixtureFile>& PlcLinkFixtureFiles() {
    using namespace zvt_families_plc_plc_link_fixtures;
    static const std::vector<FixtureFile> f{{"plc_link_modules.cad", LinkModules}};
    return f;
}

const std::vector<FixtureFile>& PlcLinkHostileFixtureFiles() {
    using namespace zvt_families_plc_plc_link_fixtures;
    static const std::vector<FixtureFile> f{{"hostile/plc_link_extremes.cad", LinkExtremes}};
    return f;
}
