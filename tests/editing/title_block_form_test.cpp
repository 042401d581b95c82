/*
 * Checks what the title block dialog accepts and how its edits reach the document. Texts are
 * converted from UTF-8 to the single-byte form of the file, or refused with a message. Row
 * alignments are kept as option buttons, and texts, show flags and alignments pass through
 * exchange globals that must be filled from the document before they are copied back.
 */
#include "editing/forms/title_block_form.h"

#include <gtest/gtest.h>

#include <string>

#include "model/doc.h"

namespace zvt_editing_title_block_form_test {
namespace {

TEST(TitleBlockDialogModel, TextsTheFileCannotHoldAreRefused) {
    struct Case {
        const char* utf8;
        size_t max;
        const char* message;  // nullptr: accepted
        const char* bytes;
    };
    // Literals are split before "al" because the letter a would otherwise be read as another hex
    // digit of the escape. The last row holds 22 UTF-8 bytes but only 11 characters, so it just
    // fits.
    const Case cases[] = {
        {"Planta 2", 11, nullptr, "Planta 2"},
        {"Se\xC3\xB1" "al \xE2\x82\xAC", 11, nullptr, "Se\xF1" "al \x80"},  // ñ and the euro sign
        {"a#b", 25, kMsgBadFileText, ""},
        {"a*b", 25, kMsgBadFileText, ""},
        {"$1", 25, kMsgBadFileText, ""},
        {"\xE4\xB8\xAD", 25, kMsgBadFileText, ""},  // a character outside Windows-1252
        {"123456789012", 11, "Escriba no m\xE1s de 11 caracteres.", ""},
        {"12345678901", 11, nullptr, "12345678901"},
        {"\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1", 11, nullptr,
         "\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1"},  // characters, not UTF-8 bytes, count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string out;
        const std::string m = CheckFileText(c.utf8, c.max, out);
        EXPECT_EQ(m, c.message ? c.message : "");
        if (!c.message) {
            EXPECT_EQ(out, c.bytes);
        }
    }
}

TEST(TitleBlockDialogModel, RowOptionsAndTheModifiedFlag) {
    CTitleBlockOptions o;
    // Rows 4 and 5 get values that match no button. In the first three rows the ids run on by
    // three per row, so row 2 centre is 1068 + 3 + 1 = 1072, but row 4 does not continue that
    // series.
    const int align[kTitleRowCount] = {0, 1, 2, 5, -1, 1, 1};
    o.Init(align);
    EXPECT_TRUE(o.IsSelected(1068));
    EXPECT_TRUE(o.IsSelected(1072));
    EXPECT_TRUE(o.IsSelected(1076));
    EXPECT_EQ(o.Alignment(3, 5), 5);  // none selected: kept
    o.Click(1085);                    // row 4, right
    EXPECT_EQ(o.Alignment(3, 5), 2);
    o.Click(1069);  // row 1 centre
    EXPECT_FALSE(o.IsSelected(1068));
    EXPECT_EQ(o.Alignment(0, 0), 1);
    EXPECT_EQ(o.Alignment(1, 0), 1);  // other rows untouched

    CZentorvikDoc doc;
    doc.m_strFile = "plano.cad";
    CopyDocumentToTitleExchange(doc);
    // The file name is offered as text 10, and copying it straight back must not count as an edit.
    EXPECT_EQ(g_strTitleText10, "plano.cad");
    EXPECT_FALSE(CopyTitleExchangeToDocument(doc));
    EXPECT_FALSE(doc.IsModified());
    // One text, one show flag and one alignment, each changed alone in a new document, since any
    // of them must be enough to set the flag.
    for (int step = 0; step < 3; ++step) {
        CZentorvikDoc d;
        CopyDocumentToTitleExchange(d);
        if (step == 0) g_strTitleText6 = "Bombeo";
        if (step == 1) g_bTitleShow3 = 0;
        if (step == 2) g_nTitleAlign7 = 2;
        EXPECT_TRUE(CopyTitleExchangeToDocument(d)) << step;
        EXPECT_TRUE(d.IsModified()) << step;
    }
}

}  // namespace
}  // namespace zvt_editing_title_block_form_test
