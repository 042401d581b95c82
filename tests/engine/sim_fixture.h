// A headless view for the simulation engine's tests: document, window, status bar and a
// recording message box; slots built in code. The families of the listed types are taken out
// of the dispatch table for the fixture's lifetime, so that the engine is tested on its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/dispatch.h"
#include "engine/simulation.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/services.h"
#include "platform/window.h"

// Takes the families of some type codes out of the dispatch table and puts them back.
class FamilyBlackout {
public:
    explicit FamilyBlackout(std::initializer_list<int> codes) {
        for (int code : codes) saved_.push_back({code, Families().Add(code, nullptr)});
    }
    ~FamilyBlackout() {
        for (auto& [code, fn] : saved_) Families().Add(code, fn);
    }
    FamilyBlackout(const FamilyBlackout&) = delete;
    FamilyBlackout& operator=(const FamilyBlackout&) = delete;

private:
    std::vector<std::pair<int, FamilyFn>> saved_;
};

// The types the engine handles itself, plus the few components the tests use as stand-ins.
inline std::initializer_list<int> EngineTestTypes() {
    static const std::initializer_list<int> codes{4000, 4001, 4002, 4003, 4004, 4009, 4010, 4012, 4013, 4014,
                                                  4018, 4019, 10100, 10101, 10104, 10105, 10106, 10112,
                                                  7000, 9000, 2001, 9008, 10070, 10071, 10202, 10500};
    return codes;
}

// One view with its document and window.
struct TestSheet {
    TestSheet() {
        view.SetDocument(&doc);
        view.SetWindow(&window);
        view.m_pStatusBar = &status;
        doc.m_dZoom = 2.0;
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        doc.m_bFrameRefs = 0;
        doc.m_bFrameOutline = 0;
    }
    TestSheet(const TestSheet&) = delete;
    TestSheet& operator=(const TestSheet&) = delete;

    int Add(int type, int x = 0, int y = 0, int x2 = 0, int y2 = 0, const std::string& name = "") {
        const int i = view.AppendSlot();
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        view.m_strName[i] = name;
        return i;
    }
    // A horizontal or vertical wire, stored with x <= x2 and y <= y2 as the editor stores it.
    int Wire(int x, int y, int x2, int y2, int type = 4000) {
        return Add(type, std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2));
    }
    int Dot(int x, int y, int type = 4001) { return Add(type, x, y, x, y); }
    char Letter(int i) const { return view.m_szPotential[i][0]; }
    void SetLetterOf(int i, char c) { SetLetter(view.m_szPotential[i], c); }
    // One timer tick and the paint it causes.
    void Tick() {
        view.OnTimer(1);
        window.PaintNow(view, dc);
    }
    void Paint() {
        window.Invalidate(false);
        window.PaintNow(view, dc);
    }
    // One timer tick whose evaluation begins from `letters` (slot, letter), given to the slots
    // once the tick has taken the letters from nothing: only a tick evaluates a running view.
    void TickFrom(std::vector<std::pair<int, char>> letters) {
        auto armed = std::make_shared<bool>(true);
        GetSimulationHooks().onTick.push_back([this, armed, letters](CZentorvikView& v) {
            if (&v != &view || !*armed) return;
            *armed = false;
            for (const auto& [slot, letter] : letters) SetLetterOf(slot, letter);
        });
        Tick();
    }

    CZentorvikDoc doc;
    HeadlessWindow window;
    MemoryStatusBar status;
    CZentorvikView view;
    NullDC dc;
};

// Records the message boxes, with the splash screen taken as shown. (The module globals the
// engine reads start every test from their start values: tests/test_clock.h.)
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : blackout_(EngineTestTypes()) {
        g_bSplashShown = 1;
        msgbox::SetBackend(&boxes);
    }
    // The recorder goes with the test.
    ~EngineTest() override { msgbox::SetBackend(nullptr); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& b : boxes.Boxes()) m.push_back(b.text);
        return m;
    }

    RecordingMessageBox boxes;

private:
    FamilyBlackout blackout_;
};

inline const char* const kShortCircuitText = "Se ha producido un cortocircuito";
inline const char* const kEarthLeakageText = "Se ha producido una derivaci\xF3n a tierra";
inline const char* const kPoweredEarthText = "Se esta alimentado una conexion de masa";
