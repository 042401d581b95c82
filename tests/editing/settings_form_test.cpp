/*
 * Drives the settings dialog through its state object alone, with no real dialog on screen. Values
 * travel from the document into the exchange globals, from there into CSettingsDialogState by
 * InitDialog, and return by StoreToExchange and CopySettingsExchangeToDocument. Each step reads
 * what the one before it left in those globals, so the order of calls matters. The simulation
 * speed takes a separate path: it lives in g_nSimSpeed instead of the document, and is edited
 * through g_nSetSpeedWork. CSettingsCommand wraps the whole trip and either applies or undoes it
 * when it ends.
 */
#include "editing/forms/settings_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/window.h"

namespace zvt_editing_settings_form_test {
namespace {

namespace {

using S = CSettingsDialogState;

class SettingsDialogModel : public ::testing::Test {
protected:
    // The speed is a process-wide global that these tests overwrite, so the value found at the
    // start is put back even when an expectation fails.
    void SetUp() override { oldSpeed_ = g_nSimSpeed; }
    void TearDown() override { g_nSimSpeed = oldSpeed_; }
    int oldSpeed_ = 50;
};

}  // namespace

TEST_F(SettingsDialogModel, OpeningBringsEveryValueIntoItsRange) {
    // Values a hand-made config.cfg or schematic can bring in.
    CZentorvikDoc doc;
    // Each choice lies above its last option and is expected to land on that option: format 7
    // becomes the custom format, which is 4, and orientation 5 becomes vertical, which is 1.
    doc.m_nPageFormat = 7, doc.m_nTitleBlock = 9, doc.m_nRefOrientation = 5;
    // Flags are limited to 0..1 and not merely tested for non-zero: 4 and 9 become 1, but -2
    // becomes 0.
    doc.m_bFrameOutline = 4, doc.m_bShowRefs = -2, doc.m_bCrossHair = 9;
    // Numbers go to the nearer limit: 999 to 100, -4 to 0, 9.5 to 5.0 and line width 0 to 1.
    doc.m_nOffsetX = 999, doc.m_nOffsetY = -4, doc.m_fPrintScale = 9.5f, doc.m_nPrintLineWidth = 0;
    // The custom size has one exception to the limiting: a width of 0 is replaced by 210 instead
    // of being raised to the lower limit, while height 999 is cut to 800 as usual.
    doc.m_nCustomWidth = 0, doc.m_nCustomHeight = 999;
    g_nSimSpeed = 105;
    CopyDocumentToSettingsExchange(doc);

    S st;
    st.InitDialog();
    EXPECT_TRUE(st.IsSelected(S::IDC_CUSTOM_FORMAT));
    EXPECT_TRUE(st.IsSelected(S::IDC_TITLE_FAC2));
    EXPECT_TRUE(st.IsSelected(S::IDC_REF_VERTICAL));
    EXPECT_EQ(st.Check(S::IDC_FRAME_OUTLINE), 1);
    EXPECT_EQ(st.Check(S::IDC_SHOW_REFS), 0);
    EXPECT_EQ(st.Check(S::IDC_CROSS_HAIR), 1);
    EXPECT_EQ(st.m_nOffsetX, 100);
    EXPECT_EQ(st.m_nOffsetY, 0);
    EXPECT_EQ(st.m_fPrintScale, 5.0f);
    EXPECT_EQ(st.m_nPrintLineWidth, 1);
    EXPECT_EQ(st.m_nCustomWidth, 210);  // 0 shows the A4 size
    EXPECT_EQ(st.m_nCustomHeight, 800);
    EXPECT_EQ(g_nSetSpeedWork, 100);

    // The exchange is not refilled here, so the new result shows that InitDialog reads g_nSimSpeed
    // itself. Below the range, -5 becomes 1; above it, the earlier 105 became 100.
    g_nSimSpeed = -5;
    st.InitDialog();
    EXPECT_EQ(g_nSetSpeedWork, 1);
    // Edits made while the dialog is open are limited as well, not just the value it opens with.
    st.SetSpeedWork(250);
    EXPECT_EQ(g_nSetSpeedWork, 100);
}

TEST_F(SettingsDialogModel, OptionGroupsStayExclusiveAndOkCopiesThem) {
    CZentorvikDoc doc;
    CopyDocumentToSettingsExchange(doc);
    S st;
    st.InitDialog();
    EXPECT_TRUE(st.IsSelected(S::IDC_A4_LANDSCAPE));
    EXPECT_TRUE(st.IsSelected(S::IDC_REF_HORIZONTAL));

    // One click in each of the three groups, every time on an option that was not selected, so
    // each group has to drop its old choice.
    st.ClickOption(S::IDC_A3_FORMAT2);
    st.ClickOption(S::IDC_REF_VERTICAL);
    st.ClickOption(S::IDC_TITLE_NONE);
    int selected = 0;
    // Counting over all option ids catches a leftover anywhere: a group that kept its old option
    // beside the new one would raise the sum to 4 or more.
    for (int id : S::kOptionIds) selected += st.IsSelected(id) ? 1 : 0;
    EXPECT_EQ(selected, 3);  // one per group
    EXPECT_FALSE(st.IsSelected(S::IDC_A4_LANDSCAPE));
    EXPECT_FALSE(st.IsSelected(S::IDC_TITLE_FAC2));

    // A click flips the box, so the two end up opposite: wire numbers go from off to 1 and colour
    // printing from on to 0.
    st.ClickCheck(S::IDC_SHOW_WIRE_NUMBERS);
    st.ClickCheck(S::IDC_COLOR_PRINT);
    st.SetSpeedWork(70);
    // No document copy follows, yet g_nSimSpeed is 70 afterwards, because the speed does not pass
    // through the document.
    st.StoreToExchange();
    EXPECT_EQ(g_nSetPageFormat, 3);
    EXPECT_EQ(g_nSetRefOrientation, 1);
    EXPECT_EQ(g_nSetTitleBlock, 0);
    EXPECT_EQ(g_bSetShowWireNumbers, 1);
    EXPECT_EQ(g_bSetColorPrint, 0);
    EXPECT_EQ(g_nSimSpeed, 70);
}

TEST_F(SettingsDialogModel, NumberFields) {
    struct Case {
        const char* text;
        int lower, upper;
        const char* message;  // nullptr: taken
        int value;
    };
    // Blanks around a number and a plus sign are accepted: " 7 " is read as 7 and fails only on
    // the range 1..5. Text that does not fit an int, such as 99999999999, gets the message for a
    // non-number, not the range message.
    const Case ints[] = {
        {"42", 0, 100, nullptr, 42},   {" 7 ", 1, 5, "Escriba un entero entre 1 y 5.", 0},
        {"+3", 1, 5, nullptr, 3},      {"", 0, 100, "Escriba un entero.", 0},
        {"1a", 0, 100, "Escriba un entero.", 0}, {"-1", 0, 100, "Escriba un entero entre 0 y 100.", 0},
        {"99999999999", 1, 800, "Escriba un entero.", 0}, {"800", 1, 800, nullptr, 800},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.text);
        // The start value lies outside all the ranges used, so finding -77 again proves that a
        // refused text leaves the output variable alone.
        int v = -77;
        const std::string m = ReadIntField(c.text, c.lower, c.upper, v);
        EXPECT_EQ(m, c.message ? c.message : "");
        EXPECT_EQ(v, c.message ? -77 : c.value);
    }

    struct FloatCase {
        const char* text;
        const char* message;
        float value;
    };
    // Digits are needed on at least one side of the point, so ".5" and "2." pass but "." does not;
    // a decimal comma, an exponent and "inf" are refused too. "-0" gets the range message although
    // it equals 0 as a number, so the sign itself counts. The byte FA is the u with acute accent
    // in Windows-1252, the encoding of the messages.
    const FloatCase floats[] = {
        {"0", nullptr, 0.0f},    {"0.1", nullptr, 0.1f}, {"5", nullptr, 5.0f},   {".5", nullptr, 0.5f},
        {"2.", nullptr, 2.0f},   {"5.1", "Escriba un n\xFAmero entre 0 y 5.", 0},
        {"-0.5", "Escriba un n\xFAmero entre 0 y 5.", 0}, {"-0", "Escriba un n\xFAmero entre 0 y 5.", 0},
        {"-0.000", "Escriba un n\xFAmero entre 0 y 5.", 0}, {"+0", nullptr, 0.0f}, {"0,5", "Escriba un n\xFAmero.", 0},
        {"", "Escriba un n\xFAmero.", 0}, {"inf", "Escriba un n\xFAmero.", 0}, {"1e0", "Escriba un n\xFAmero.", 0},
        {".", "Escriba un n\xFAmero.", 0},
    };
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.text);
        float v = -7.0f;
        const std::string m = ReadFloatField(c.text, kScaleMin, kScaleMax, v);
        EXPECT_EQ(m, c.message ? c.message : "");
        EXPECT_EQ(v, c.message ? -7.0f : c.value);
    }
    // The shortest form is shown, without trailing zeros and without the digits that 0.1f has
    // beyond its rounding.
    EXPECT_EQ(FormatFloatField(1.0f), "1");
    EXPECT_EQ(FormatFloatField(0.1f), "0.1");
    EXPECT_EQ(FormatFloatField(2.5f), "2.5");
}

TEST_F(SettingsDialogModel, OnlyStoredSettingsMarkTheDocumentModified) {
    // One setting changed at a time: whether the schematic file stores it.
    const std::vector<std::pair<const char*, std::function<void()>>> stored = {
        {"page format", [] { g_nSetPageFormat = 0; }},
        {"frame outline", [] { g_bSetFrameOutline = 0; }},
        {"title block", [] { g_nSetTitleBlock = 1; }},
        {"reference orientation", [] { g_nSetRefOrientation = 1; }},
        {"show references", [] { g_bSetShowRefs = 0; }},
        {"connection points", [] { g_bSetShowConnections = 1; }},
        {"wire numbers", [] { g_bSetShowWireNumbers = 1; }},
        {"custom width", [] { g_nSetCustomWidth = 300; }},
        {"custom height", [] { g_nSetCustomHeight = 300; }},
    };
    // These settings reach the document too, as the last block shows for three of them, but
    // changing them must not mark it as modified.
    const std::vector<std::pair<const char*, std::function<void()>>> notStored = {
        {"auto junction", [] { g_bSetAutoJunction = 0; }},   {"cross hair", [] { g_bSetCrossHair = 1; }},
        {"frame refs", [] { g_bSetFrameRefs = 0; }},         {"offset", [] { g_nSetOffsetX = 5; }},
        {"scale", [] { g_fSetPrintScale = 2.0f; }},          {"line width", [] { g_nSetPrintLineWidth = 4; }},
        {"colour", [] { g_bSetColorPrint = 0; }},
    };
    for (bool isStored : {true, false}) {
        for (const auto& [name, change] : isStored ? stored : notStored) {
            SCOPED_TRACE(name);
            // A new document and a refilled exchange for each entry keep the previous change from
            // leaking into this one. The value an entry sets must differ from the default of a new
            // document, or a stored setting would look unchanged.
            CZentorvikDoc doc;
            CopyDocumentToSettingsExchange(doc);
            EXPECT_FALSE(CopySettingsExchangeToDocument(doc));  // nothing changed
            EXPECT_FALSE(doc.IsModified());
            change();
            EXPECT_EQ(CopySettingsExchangeToDocument(doc), isStored);
            EXPECT_EQ(doc.IsModified(), isStored);
        }
    }
    CZentorvikDoc doc;
    CopyDocumentToSettingsExchange(doc);
    g_nSetOffsetY = 9, g_fSetPrintScale = 0.5f, g_bSetCrossHair = 1;
    CopySettingsExchangeToDocument(doc);
    EXPECT_EQ(doc.m_nOffsetY, 9);
    EXPECT_EQ(doc.m_fPrintScale, 0.5f);
    EXPECT_EQ(doc.m_bCrossHair, 1);
}

TEST_F(SettingsDialogModel, CommandAppliesOnOkAndRestoresEverythingOnCancel) {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window;
    view.SetDocument(&doc);
    view.SetWindow(&window);
    // 40 differs from the 50 that Restore sets, so the value left by Cancel can be told apart from
    // the restored one.
    g_nSimSpeed = 40;

    {  // Restore, then Cancel: nothing reaches the document, the speed comes back.
        // The command must exist before the speed is touched: End(false) brings back 40 after
        // Restore has already written 50 to the global.
        CSettingsCommand cmd(view);
        S st;
        st.InitDialog();
        st.ClickOption(S::IDC_A4_PORTRAIT);
        st.Restore();
        EXPECT_EQ(g_nSimSpeed, 50);
        cmd.End(false);
        EXPECT_EQ(g_nSimSpeed, 40);
        EXPECT_EQ(doc.m_nPageFormat, 1);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_FALSE(window.PaintPending());
    }
    {  // Custom format 210 x 297 at zoom 2.
        CSettingsCommand cmd(view);
        S st;
        st.InitDialog();
        st.ClickOption(S::IDC_CUSTOM_FORMAT);
        st.SetSpeedWork(90);
        // The choices have to be in the exchange before End(true), which takes them from there
        // into the document.
        st.StoreToExchange();
        cmd.End(true);
        EXPECT_EQ(doc.m_nPageFormat, 4);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_nSimSpeed, 90);
        // The scroll area is larger than the scaled sheet: 210 x 2 = 420 leaves 48 of the width,
        // and 297 x 2 = 594 leaves 72 of the height.
        EXPECT_EQ(window.ScrollWidth(), 468);
        EXPECT_EQ(window.ScrollHeight(), 666);
        EXPECT_TRUE(window.PaintPending());
        EXPECT_TRUE(window.EraseRequested());
    }
}

}  // namespace
}  // namespace zvt_editing_settings_form_test
