// ZV_UNDER_ASAN is defined in a build with the address sanitizer, which reserves its shadow
// memory up front: tests that limit the address space are left out there, or bound memory
// with the sanitizer's own limits instead (tests/fuzz/replay_test.cpp).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ZV_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_UNDER_ASAN 1
#endif
#endif
