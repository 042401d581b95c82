/*
 * Carries the title-block texts, row visibility and alignments between a document and the exchange
 * globals, and checks typed texts. Two constant tables tie control ids to document members and
 * globals, and both copy directions walk them, so a field's wiring is stated once. The globals
 * have to be loaded from the document before an accepted command ends, because ending it writes
 * back whatever they hold. The option state is separate: it turns clicks into one alignment per
 * row and touches neither globals nor document.
 */
#include "editing/forms/title_block_form.h"

#include <algorithm>
#include <cstdio>

#include "model/doc.h"
#include "model/view.h"
#include "platform/cp1252.h"
#include "platform/program_state.h"

std::string g_strTitleText1, g_strTitleText2, g_strTitleText3, g_strTitleText4, g_strTitleText5, g_strTitleText6,
    g_strTitleText7, g_strTitleText8, g_strTitleText9, g_strTitleText10;
int g_bTitleShow1 = 0, g_bTitleShow2 = 0, g_bTitleShow3 = 0, g_bTitleShow4 = 0, g_bTitleShow5 = 0,
    g_bTitleShow6 = 0, g_bTitleShow7 = 0;
int g_nTitleAlign1 = 0, g_nTitleAlign2 = 0, g_nTitleAlign3 = 0, g_nTitleAlign4 = 0, g_nTitleAlign5 = 0,
    g_nTitleAlign6 = 0, g_nTitleAlign7 = 0;
ZV_PROGRAM_STATE(g_strTitleText1, g_strTitleText2, g_strTitleText3, g_strTitleText4, g_strTitleText5,
                 g_strTitleText6, g_strTitleText7, g_strTitleText8, g_strTitleText9, g_strTitleText10);
ZV_PROGRAM_STATE(g_bTitleShow1, g_bTitleShow2, g_bTitleShow3, g_bTitleShow4, g_bTitleShow5, g_bTitleShow6,
                 g_bTitleShow7);
ZV_PROGRAM_STATE(g_nTitleAlign1, g_nTitleAlign2, g_nTitleAlign3, g_nTitleAlign4, g_nTitleAlign5,
                 g_nTitleAlign6, g_nTitleAlign7);

namespace {

using D = CZentorvikDoc;

// The position in this table is the index k, so entry k goes with global k + 1. Control ids don't
// follow that order (1065 comes last), so an index can't be computed from an id.
const TitleTextField kFields[kTitleTextCount] = {
    {1056, 11, &D::m_strDrawnDate, &g_strTitleText1},   {1057, 11, &D::m_strDrawnName, &g_strTitleText2},
    {1058, 11, &D::m_strCheckedDate, &g_strTitleText3}, {1059, 11, &D::m_strCheckedName, &g_strTitleText4},
    {1060, 25, &D::m_strDesigner, &g_strTitleText5},    {1061, 25, &D::m_strTitle, &g_strTitleText6},
    {1062, 11, &D::m_strDate, &g_strTitleText7},        {1064, 11, &D::m_strSheetNo, &g_strTitleText8},
    {1066, 11, &D::m_strSheetCount, &g_strTitleText9},  {1065, 20, &D::m_strFile, &g_strTitleText10},
};

// The order inside optionIds is the alignment value itself: in the first row 1068 means 0, 1069
// means 1 and 1070 means 2. The id blocks don't rise with the rows (1083 comes before 1080), so
// ids are looked up, not calculated.
const TitleRow kRows[kTitleRowCount] = {
    {1063, {1068, 1069, 1070}, &D::m_bTitleShow1, &D::m_nTitleAlign1, &g_bTitleShow1, &g_nTitleAlign1},
    {1067, {1071, 1072, 1073}, &D::m_bTitleShow2, &D::m_nTitleAlign2, &g_bTitleShow2, &g_nTitleAlign2},
    {1006, {1074, 1075, 1076}, &D::m_bTitleShow3, &D::m_nTitleAlign3, &g_bTitleShow3, &g_nTitleAlign3},
    {1007, {1083, 1084, 1085}, &D::m_bTitleShow4, &D::m_nTitleAlign4, &g_bTitleShow4, &g_nTitleAlign4},
    {1008, {1080, 1081, 1082}, &D::m_bTitleShow5, &D::m_nTitleAlign5, &g_bTitleShow5, &g_nTitleAlign5},
    {1009, {1089, 1090, 1091}, &D::m_bTitleShow6, &D::m_nTitleAlign6, &g_bTitleShow6, &g_nTitleAlign6},
    {1010, {1086, 1087, 1088}, &D::m_bTitleShow7, &D::m_nTitleAlign7, &g_bTitleShow7, &g_nTitleAlign7},
};

// Row and position (0 left, 1 centre, 2 right) of option id; false when it is none.
bool FindOption(int id, int& row, int& pos) {
    // On a miss row and pos keep the caller's values, so the result has to be tested before they
    // are used.
    for (int r = 0; r < kTitleRowCount; ++r)
        for (int p = 0; p < 3; ++p)
            if (kRows[r].optionIds[p] == id) {
                row = r, pos = p;
                return true;
            }
    return false;
}

}  // namespace

// An index out of range gives the nearest end entry: -1 yields the first field, 12 the last.
const TitleTextField& TitleTextFieldAt(int k) { return kFields[std::clamp(k, 0, kTitleTextCount - 1)]; }
const TitleRow& TitleRowAt(int r) { return kRows[std::clamp(r, 0, kTitleRowCount - 1)]; }

std::string LengthText(size_t maxChars) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "Escriba no m\xE1s de %zu caracteres.", maxChars);
    return buf;
}

std::string CheckFileText(std::string_view utf8, size_t maxChars, std::string& out) {
    // Searching the raw UTF-8 for these ASCII characters is sound, since bytes of multibyte
    // characters are all 0x80 or above. A hit skips the conversion and leaves out untouched.
    if (utf8.find_first_of("#*$") != std::string_view::npos || !cp1252::FromUtf8(utf8, out))
        return kMsgBadFileText;
    // Measured after conversion, when one byte is one character: "año" is four bytes in UTF-8 but
    // counts as three. A text refused here has already been written to out, so callers must go by
    // the returned message.
    if (out.size() > maxChars) return LengthText(maxChars);
    return {};
}

// ---- options ------------------------------------------------------------------------------------

CTitleBlockOptions::CTitleBlockOptions() { std::fill(std::begin(m_nOption), std::end(m_nOption), -1); }

void CTitleBlockOptions::Init(const int align[kTitleRowCount]) {
    // Row r owns slots r * 3 to r * 3 + 2. Alignment 2 in row 1 sets slots 3, 4 and 5 to -1, -1
    // and 0.
    for (int r = 0; r < kTitleRowCount; ++r)
        for (int p = 0; p < 3; ++p) m_nOption[r * 3 + p] = align[r] == p ? 0 : -1;
}

void CTitleBlockOptions::Click(int id) {
    int row = 0, pos = 0;
    if (!FindOption(id, row, pos)) return;
    // Rewriting all three slots keeps at most one option selected per row.
    for (int p = 0; p < 3; ++p) m_nOption[row * 3 + p] = p == pos ? 0 : -1;
}

bool CTitleBlockOptions::IsSelected(int id) const {
    int row = 0, pos = 0;
    return FindOption(id, row, pos) && m_nOption[row * 3 + pos] == 0;
}

int CTitleBlockOptions::Alignment(int row, int keep) const {
    if (row < 0 || row >= kTitleRowCount) return keep;
    for (int p = 0; p < 3; ++p)
        if (m_nOption[row * 3 + p] == 0) return p;
    return keep;
}

// ---- the command ------------------------------------------------------------------------------------

void CopyDocumentToTitleExchange(const CZentorvikDoc& doc) {
    for (const TitleTextField& f : kFields) *f.global = doc.*f.member;
    for (const TitleRow& r : kRows) {
        *r.showGlobal = doc.*r.show;
        *r.alignGlobal = doc.*r.align;
    }
}

bool CopyTitleExchangeToDocument(CZentorvikDoc& doc) {
    bool changed = false;
    for (const TitleTextField& f : kFields) {
        // Comparing before assigning lets an OK without edits leave the modified flag alone.
        if (doc.*f.member != *f.global) {
            doc.*f.member = *f.global;
            changed = true;
        }
    }
    for (const TitleRow& r : kRows) {
        if (doc.*r.show != *r.showGlobal || doc.*r.align != *r.alignGlobal) {
            doc.*r.show = *r.showGlobal;
            doc.*r.align = *r.alignGlobal;
            changed = true;
        }
    }
    if (changed) doc.SetModifiedFlag(true);
    return changed;
}

void EndTitleBlockCommand(CZentorvikView& view, bool ok) {
    CZentorvikDoc* doc = view.GetDocument();
    // A cancelled dialog stops here, so edited globals never reach the document.
    if (!ok || !doc) return;
    CopyTitleExchangeToDocument(*doc);
    if (WindowHost* window = view.Window()) window->Invalidate(true);
}
