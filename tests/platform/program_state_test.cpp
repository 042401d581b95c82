// The program's state goes back to its start values before every test (test_clock.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/dispatch.h"
#include "engine/simulation.h"
#include "model/clipboard_entries.h"
#include "model/globals.h"
#include "platform/program_state.h"
#include "platform/services.h"
#include "../program_state_check.h"
#include "program_state_fixture.h"

namespace zvt_platform_program_state_test {
namespace {

namespace {

RecordingMessageBox g_leftBox;
MemoryClipboard g_leftClipboard;
void NoFamily(CZentorvikView&, CDC&, double, int, int) {}

// Leaves behind what a careless test would: a tool, a coloured wire, a speed, all-files mode,
// a shared signal, a copied slot, services of its own, a family and a simulation hook.
void LeaveStateBehind() {
    g_bColouredWire = 1;
    g_nCurrentTool = 4000;
    g_nSimSpeed = 3;
    g_bAllFilesMode = 1;
    g_strSharedName[7] = "-K1";
    g_nSharedState[7] = 1;
    g_nInBit[2][5] = 1;
    g_clipEntries.Of<&CZentorvikView::m_nType>()[0] = 9000;
    g_strEditContent = "left";
    msgbox::SetBackend(&g_leftBox);
    services::SetClipboard(&g_leftClipboard);
    services::Profile().WriteInt("Sim", "Speed", 99);
    Families().Add(1, NoFamily);
    GetSimulationHooks().onTick.push_back([](CZentorvikView&) {});
}

struct StartValues {
    int colouredWire = g_bColouredWire, tool = g_nCurrentTool, speed = g_nSimSpeed, allFiles = g_bAllFilesMode;
    std::string shared = g_strSharedName[7];
    int sharedState = g_nSharedState[7], inBit = g_nInBit[2][5], clipType = g_clipEntries.Of<&CZentorvikView::m_nType>()[0];
    std::string edit = g_strEditContent;
    MessageBoxBackend* box = msgbox::Backend();
    ClipboardService* clipboard = &services::Clipboard();
    int profileSpeed = services::Profile().GetInt("Sim", "Speed", -1);
    FamilyFn family = Families().ForSlot(1, 0);
    size_t onTick = GetSimulationHooks().onTick.size();

    void ExpectNow() const {
        EXPECT_EQ(g_bColouredWire, colouredWire);
        EXPECT_EQ(g_nCurrentTool, tool);
        EXPECT_EQ(g_nSimSpeed, speed);
        EXPECT_EQ(g_bAllFilesMode, allFiles);
        EXPECT_EQ(g_strSharedName[7], shared);
        EXPECT_EQ(g_nSharedState[7], sharedState);
        EXPECT_EQ(g_nInBit[2][5], inBit);
        EXPECT_EQ(g_clipEntries.Of<&CZentorvikView::m_nType>()[0], clipType);
        EXPECT_EQ(g_strEditContent, edit);
        EXPECT_EQ(msgbox::Backend(), box);
        EXPECT_EQ(&services::Clipboard(), clipboard);
        EXPECT_EQ(services::Profile().GetInt("Sim", "Speed", -1), profileSpeed);
        EXPECT_EQ(Families().ForSlot(1, 0), family);
        EXPECT_EQ(GetSimulationHooks().onTick.size(), onTick);
    }
};

TEST(ProgramState, PuttingBackGivesEveryStartValueAgain) {
    const StartValues start;
    LeaveStateBehind();
    EXPECT_EQ(g_bColouredWire, 1);
    program_state::RestoreStartValues();
    start.ExpectNow();
}

// These two run in this order unless the order is shuffled: the second sees none of what the
// first left.
TEST(ProgramState, ATestLeavesStateBehind) { LeaveStateBehind(); }
TEST(ProgramState, TheNextTestStartsFromTheStartValues) {
    EXPECT_EQ(g_bColouredWire, 0);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_EQ(g_nSimSpeed, 50);
    EXPECT_EQ(g_bAllFilesMode, 0);
    EXPECT_EQ(g_strSharedName[7], "");
    EXPECT_EQ(g_clipEntries.Of<&CZentorvikView::m_nType>()[0], 0);
    EXPECT_NE(msgbox::Backend(), &g_leftBox);
    EXPECT_NE(&services::Clipboard(), &g_leftClipboard);
    EXPECT_NE(Families().ForSlot(1, 0), &NoFamily);
}

// A variable kept after the start values were taken (a function's static at its first call)
// goes back to its value then; one that is gone is no longer put back.
TEST(ProgramState, AVariableKeptLaterGoesBackToItsValueThen) {
    static int later[2][3] = {{1, 2, 3}, {4, 5, 6}};
    static std::string text = "at first";
    {
        const program_state::KeptGroup keep("later, text", later, text);
        later[1][2] = 60;
        text = "changed";
        program_state::RestoreStartValues();
        EXPECT_EQ(later[1][2], 6);
        EXPECT_EQ(text, "at first");
        const std::vector<std::string> names = program_state::KeptNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "later"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "text"), 1);
    }
    text = "changed";
    program_state::RestoreStartValues();
    EXPECT_EQ(text, "changed");
}

// The names the check reads: which are a function's static, and which it looks at.
TEST(ProgramState, TheCheckTellsFunctionStaticsAndModuleGlobals) {
    struct Case {
        const char* name;
        bool inFunction, watched;
    };
    const Case cases[] = {
        {"g_nPinX", false, true},
        {"(anonymous namespace)::g_last", false, true},
        {"paint::(anonymous namespace)::g_last", false, true},
        {"(anonymous namespace)::kTable", false, false},
        {"GetSimulationHooks()::hooks", true, true},
        {"(anonymous namespace)::ClosingListeners()::listeners", true, true},
        {"symbol::FitText(std::basic_string_view<char, std::char_traits<char> >, double, int)::last", true, true},
        {"Foo::Bar(int) const::cache", true, true},
        {"Run()::{lambda(int)#1}::operator()(int) const::seen", true, true},
        {"(anonymous namespace)::Registry()::zvKept_3", true, false},
        {"guard variable for GetSimulationHooks()::hooks", true, false},
        {"std::__ioinit", false, false},
        {"Outer<(anonymous namespace)::Inner>::g_count", false, true},
        // Whatever its name: a file's static, an anonymous namespace's, a class's member.
        {"counted", false, true},
        {"(anonymous namespace)::lastSeen", false, true},
        {"FamilyIndex::derivedKinds_", false, true},
        {"(anonymous namespace)::knots", false, true},
        {"Foo::Bar(int) const::kNone", true, false},
        {"(anonymous namespace)::k3Ph", false, false},
        {"__dso_handle", false, false},
        {"DW.ref.__gxx_personality_v0", false, false},
        {"QtPrivate::QMetaTypeInterfaceWrapper<CMainFrame>::metaType", false, false},
        {"qt_version_tag_use", false, false},
        {"Outer<QtPrivate::List<int> >::cache", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(programstatecheck::InFunction(c.name), c.inFunction) << c.name;
        EXPECT_EQ(programstatecheck::Watched(c.name), c.watched) << c.name;
    }
    // An exception names one variable, not its namesakes.
    EXPECT_TRUE(programstatecheck::Excused("logic::tables::g_last"));
    EXPECT_FALSE(programstatecheck::Excused("(anonymous namespace)::g_last"));
    EXPECT_FALSE(programstatecheck::Excused("logic::tables::g_lastOne"));
    EXPECT_TRUE(programstatecheck::Excused("FamilyIndex::Holder<grafcet::SequenceIndex>()::id"));
    EXPECT_FALSE(programstatecheck::Excused("FamilyIndex::Holder<grafcet::SequenceIndex>()::ids"));
    EXPECT_FALSE(programstatecheck::Excused("PaintNewDevice(CZentorvikView&, CDC&, double, int, int)::m"));
    EXPECT_FALSE(programstatecheck::Excused("QtPrivate::QMetaTypeForType<CNewDialog>::name"));
}

// The check read on a library of its own (program_state_fixture.cpp): a static beside a kept
// flag is found, so is a module global of any name and place, and an exception does not cover
// its name's namesakes; the statics of a function whose keeping line has not run yet are taken
// as kept, and said; constants built as the library loads are not looked at.
TEST(ProgramState, TheCheckFindsAnUnkeptStaticBesideAKeptOne) {
    statefixture::Register();
    statefixture::CacheHere();
    statefixture::CacheThere();
    statefixture::Count();
    struct Case {
        const char* name;
        bool unkept, unkeptWhenNamed;  // with no exceptions, with the name among them
    };
    const Case cases[] = {
        {"statefixture::Register()::calls", true, false},
        {"statefixture::Register()::hooked", false, false},
        {"statefixture::g_unkept", true, false},
        {"statefixture::g_kept", false, false},
        {"statefixture::NeverCalled()::calls", false, false},
        {"statefixture::NeverCalled()::hooked", false, false},
        {"(anonymous namespace)::Cache()::cache", true, true},
        {"(anonymous namespace)::lastCount", true, false},
        {"(anonymous namespace)::threadCount", true, false},
        {"counted", true, false},
        {"statefixture::Tally::total", true, false},
    };
    programstatecheck::Findings plain, named;
    std::set<std::string> names;
    for (const Case& c : cases) names.insert(c.name);
    ASSERT_TRUE(programstatecheck::UnkeptGlobals({ZV_STATE_FIXTURE_LIBRARY}, plain, {}));
    ASSERT_TRUE(programstatecheck::UnkeptGlobals({ZV_STATE_FIXTURE_LIBRARY}, named, names));
    auto in = [](const std::vector<std::string>& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(plain.found.count(c.name)) << c.name;
        EXPECT_EQ(in(plain.unkept, c.name), c.unkept) << c.name;
        EXPECT_EQ(in(named.unkept, c.name), c.unkeptWhenNamed) << c.name;
    }
    EXPECT_EQ(plain.notRunYet, std::set<std::string>{"statefixture::NeverCalled()"});
    for (const char* constant : {"(anonymous namespace)::kSteps", "(anonymous namespace)::kLabel"})
        EXPECT_FALSE(plain.found.count(constant)) << constant;
}

// Without nm the check cannot say that every variable is kept, and says so.
TEST(ProgramState, TheCheckFailsWithoutNm) {
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", "/nonexistent", 1);
    programstatecheck::Findings findings;
    const bool read = programstatecheck::UnkeptGlobals({ZV_CORE_LIBRARY}, findings);
    if (path) setenv("PATH", saved.c_str(), 1);
    else unsetenv("PATH");
    EXPECT_FALSE(read);
}

// A module global or a function's static added to the core without being kept (or named among
// the exceptions) fails here.
TEST(ProgramState, EveryModuleGlobalOfTheCoreIsKept) {
    programstatecheck::Findings findings;
    ASSERT_TRUE(programstatecheck::UnkeptGlobals({ZV_CORE_LIBRARY}, findings)) << "nm cannot be run (binutils)";
    for (const char* name : {"g_bColouredWire", "g_strTitleText1", "GetSimulationHooks()::hooks"})
        EXPECT_TRUE(findings.found.count(name)) << name;
    EXPECT_TRUE(findings.unkept.empty()) << "not put back before every test: "
                                         << ::testing::PrintToString(findings.unkept);
    // Every keeping line of the core has run as the test program was composed.
    EXPECT_TRUE(findings.notRunYet.empty()) << ::testing::PrintToString(findings.notRunYet);
}

}  // namespace

}  // namespace
}  // namespace zvt_platform_program_state_test
