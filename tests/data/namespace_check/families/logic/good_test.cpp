#include <string>

namespace zvt_families_logic_good_test {
namespace {

int Helper() { return 1; }

}  // namespace
}  // namespace zvt_families_logic_good_test
