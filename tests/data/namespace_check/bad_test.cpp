/*
 * Keeps a helper returning 1 in an unnamed namespace, outside any named one.
 */
#include <string>

namespace {

int Helper() { return 1; }

}  // namespace
