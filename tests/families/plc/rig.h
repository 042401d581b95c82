// Small circuits for the PLC module tests and fixtures: feeds of a letter to a point from a
// supply above or below it, the terminal points of the S7-1200 module, and a fake exchange
// with the controller that counts its calls and plays the controller's part on the images.
#pragma once

#include <functional>
#include <string>

#include "../coils/circuit.h"
#include "../common/family_harness.h"
#include "families/plc/plc_exchange.h"

namespace plctest {

// A feed of `letter` to the point (x, y): '0' a wire from nowhere, ' ' nothing, else a supply
// `8 + 10 * stagger` units above the point (below when `below`) and a wire to it. Answers
// the wire (-1 for none).
inline int Feed(FamilyHarness& h, char letter, int x, int y, int stagger = 0, bool below = false) {
    if (letter == ' ') return -1;
    const int far = below ? y + 8 + 10 * stagger : y - 8 - 10 * stagger;
    if (letter != '0') coiltest::Supply(h, letter, x, far);
    return h.Wire(x, far, x, y);
}

// Model offsets of the S7-1200's terminals from its position.
namespace s7 {
constexpr int kL1 = 9, kN = 15, kPE = 21, kLPlus = 27, kM = 33, k1M = 39;
constexpr int Input(int i) { return i < 8 ? 45 + 6 * i : 93 + 6 * (i - 8); }
constexpr int kBottom = 138;
constexpr int k1L = 81, k2L = 117;
constexpr int Output(int q) { return q < 5 ? 87 + 6 * q : (q < 8 ? 123 + 6 * (q - 5) : 141 + 6 * (q - 8)); }
}  // namespace s7

// A wire from terminal point (x1, y) up to y - rise, across and down to (x2, y).
inline void Bridge(FamilyHarness& h, int x1, int x2, int y, int rise) {
    h.Wire(x1, y, x1, y - rise);
    h.Wire(x1, y - rise, x2, y - rise);
    h.Wire(x2, y - rise, x2, y);
}

// The S7-1200 at (x, y) fed with `l1` and `n` at L1 and N (' ' no wire).
inline int FedS7(FamilyHarness& h, char l1, char n, int x = 100, int y = 100) {
    const int m = h.Place(10203, x, y);
    Feed(h, l1, x + s7::kL1, y, 0);
    Feed(h, n, x + s7::kN, y, 1);
    return m;
}

// An exchange that counts its calls per link and runs the given action on each.
class FakeExchange : public PlcExchange {
public:
    FakeExchange() { old_ = SetPlcExchange(this); }
    ~FakeExchange() override { SetPlcExchange(old_); }
    FakeExchange(const FakeExchange&) = delete;
    FakeExchange& operator=(const FakeExchange&) = delete;

    void ExchangeLogo(CZentorvikView& view) override {
        ++logoCalls;
        if (onLogo) onLogo(view);
    }
    void ExchangeS7(CZentorvikView& view) override {
        ++s7Calls;
        if (onS7) onS7(view);
    }

    int logoCalls = 0, s7Calls = 0;
    std::function<void(CZentorvikView&)> onLogo, onS7;

private:
    PlcExchange* old_ = nullptr;
};

// Clears the I/O images (a test that sets bits before the first tick does so after this).
inline void ClearImages() {
    for (int b = 0; b < 8; ++b) {
        g_nInByte[b] = g_nOutByte[b] = 0;
        for (int k = 0; k < 8; ++k) g_nInBit[b][k] = g_nOutBit[b][k] = 0;
    }
}

}  // namespace plctest
