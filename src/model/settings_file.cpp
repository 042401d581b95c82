/*
 * Carries settings between a document, an AppSettings value and one line of text in fixed columns.
 * On the way in, OnNewDocument reads the file, checks the tag, fills an AppSettings from the
 * document, lets the text override it, clamps it, and only then copies it back and sets the global
 * speed. On the way out, the text is built from an AppSettings and replaces the file as a whole.
 * Writer and reader share no table of columns, so a change to a field's width or place has to be
 * made in both.
 */
#include "model/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "model/doc.h"
#include "model/globals.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace {

constexpr int kA4Width = 210, kA4Height = 297;

int ClampFlag(int v) { return std::clamp(v, 0, 1); }

// Zero is tested before the clamp, which would otherwise turn it into 1. With 210 as whenZero, 0
// gives 210, -5 gives 1 and 900 gives 800.
int ClampCustom(int v, int whenZero) {
    if (v == 0) return whenZero;
    return std::clamp(v, kCustomSizeMin, kCustomSizeMax);
}

// Its nine characters fill columns 0 to 8 and the first '*' column 9, which puts the first value
// at column 10.
constexpr std::string_view kTag = "Zentorvik";

// A value that would not fit its columns would shift every field behind it, and the next
// read would take them from the wrong columns: each is held within what its columns show.
void AppendInt(std::string& out, int v, size_t width) {
    // The lower limit has one digit fewer because the minus sign takes a column: width 3 allows
    // -99 to 999, width 1 allows 0 to 9.
    int most = 9, least = 0;
    for (size_t k = 1; k < width; ++k) {
        most = most * 10 + 9;
        least = least * 10 - 9;
    }
    v = std::clamp(v, least, most);
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    size_t len = static_cast<size_t>(r.ptr - buf);
    // Numbers are right-aligned: 50 in four columns becomes two blanks and "50".
    if (len < width) out.append(width - len, ' ');
    out.append(buf, len);
}

// "%0.4f" of the value widened to double, independent of the locale.
// The scale is held within the dialog's range (six columns), without a negative zero.
void AppendScale(std::string& out, float f) {
    // NaN is handled first, since its comparisons are all false and clamp would hand it back.
    f = std::isnan(f) ? 1.0f : std::clamp(f, kScaleMin, kScaleMax);
    // Negative zero compares equal to zero, so this assignment replaces it; its minus sign would
    // make the field seven columns wide.
    if (f == 0.0f) f = 0.0f;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::fixed, 4);
    if (r.ec != std::errc{}) {
        out += "0.0000";
        return;
    }
    out.append(buf, static_cast<size_t>(r.ptr - buf));
}

// A field counts only when all its columns are there: one at column 26 with width 3 needs a text
// of at least 29 characters.
bool Present(std::string_view t, size_t col, size_t width) { return col + width <= t.size(); }

// A one-column field: its digit, 0 for any other character.
void ReadDigit(std::string_view t, size_t col, int& v) {
    if (!Present(t, col, 1)) return;
    char c = t[col];
    // The digit is not checked against the setting's range; ClampSettings does that afterwards.
    v = (c >= '0' && c <= '9') ? c - '0' : 0;
}

// A wider number field: leading blanks skipped, digits up to the first other character.
void ReadNumber(std::string_view t, size_t col, size_t width, int& v) {
    if (!Present(t, col, width)) return;
    std::string_view f = t.substr(col, width);
    size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    int n = 0;
    // A minus sign ends the number like any other character, so "-12" reads as 0. The widest field
    // has four columns, so n stays within 9999.
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) n = n * 10 + (f[i] - '0');
    // A blank field stores 0 and does not keep the old value; after clamping, a blank speed
    // becomes 1 and a blank custom size the A4 size.
    v = n;
}

// The print scale: the decimal number in its six columns.
void ReadScale(std::string_view t, size_t col, size_t width, float& v) {
    if (!Present(t, col, width)) return;
    std::string_view f = t.substr(col, width);
    size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool neg = false;
    // The sign is taken off here because from_chars does not accept a leading plus.
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) neg = f[i++] == '-';
    double d = 0.0;
    // Reads with a decimal point whatever the locale, and stops at the first character that does
    // not belong to the number.
    auto r = std::from_chars(f.data() + i, f.data() + f.size(), d, std::chars_format::fixed);
    if (r.ec != std::errc{}) d = 0.0;
    v = static_cast<float>(neg ? -d : d);
}

}  // namespace

// ---- clamping --------------------------------------------------------------------------------

void ClampSettings(AppSettings& s) {
    // A one-column choice can read as anything from 0 to 9, so it needs its upper limit: a page
    // format of 7 becomes 4.
    s.nPageFormat = std::clamp(s.nPageFormat, 0, kPageFormatMax);
    s.bFrameOutline = ClampFlag(s.bFrameOutline);
    s.nRefOrientation = std::clamp(s.nRefOrientation, 0, kRefOrientationMax);
    s.bShowRefs = ClampFlag(s.bShowRefs);
    s.bShowConnections = ClampFlag(s.bShowConnections);
    s.bShowWireNumbers = ClampFlag(s.bShowWireNumbers);
    s.bAutoJunction = ClampFlag(s.bAutoJunction);
    s.bCrossHair = ClampFlag(s.bCrossHair);
    s.nOffsetX = std::clamp(s.nOffsetX, kOffsetMin, kOffsetMax);
    s.nOffsetY = std::clamp(s.nOffsetY, kOffsetMin, kOffsetMax);
    s.fPrintScale = std::isnan(s.fPrintScale) ? 1.0f : std::clamp(s.fPrintScale, kScaleMin, kScaleMax);
    if (s.fPrintScale == 0.0f) s.fPrintScale = 0.0f;  // no negative zero: it would print as "-0.0000"
    s.nPrintLineWidth = std::clamp(s.nPrintLineWidth, kLineWidthMin, kLineWidthMax);
    s.bColorPrint = ClampFlag(s.bColorPrint);
    s.nCustomWidth = ClampCustom(s.nCustomWidth, kA4Width);
    s.nCustomHeight = ClampCustom(s.nCustomHeight, kA4Height);
    s.bFrameRefs = ClampFlag(s.bFrameRefs);
    s.nTitleBlock = std::clamp(s.nTitleBlock, 0, kTitleBlockMax);
    s.nSimSpeed = std::clamp(s.nSimSpeed, kSpeedMin, kSpeedMax);
}

// Copies the values unclamped. In OnNewDocument the result is the base that ParseSettingsText
// writes over, so fields missing from a short text keep the document's values.
AppSettings SettingsOfDocument(const CZentorvikDoc& doc, int simSpeed) {
    AppSettings s;
    s.nPageFormat = doc.m_nPageFormat;
    s.bFrameOutline = doc.m_bFrameOutline;
    s.nRefOrientation = doc.m_nRefOrientation;
    s.bShowRefs = doc.m_bShowRefs;
    s.bShowConnections = doc.m_bShowConnections;
    s.bShowWireNumbers = doc.m_bShowWireNumbers;
    s.bAutoJunction = doc.m_bAutoJunction;
    s.bCrossHair = doc.m_bCrossHair;
    s.nOffsetX = doc.m_nOffsetX;
    s.nOffsetY = doc.m_nOffsetY;
    s.fPrintScale = doc.m_fPrintScale;
    s.nPrintLineWidth = doc.m_nPrintLineWidth;
    s.bColorPrint = doc.m_bColorPrint;
    s.nCustomWidth = doc.m_nCustomWidth;
    s.nCustomHeight = doc.m_nCustomHeight;
    s.bFrameRefs = doc.m_bFrameRefs;
    s.nTitleBlock = doc.m_nTitleBlock;
    s.nSimSpeed = simSpeed;
    return s;
}

// Takes the values as they are, so the caller clamps them first.
void ApplySettingsToDocument(const AppSettings& s, CZentorvikDoc& doc) {
    doc.m_nPageFormat = s.nPageFormat;
    doc.m_bFrameOutline = s.bFrameOutline;
    doc.m_nRefOrientation = s.nRefOrientation;
    doc.m_bShowRefs = s.bShowRefs;
    doc.m_bShowConnections = s.bShowConnections;
    doc.m_bShowWireNumbers = s.bShowWireNumbers;
    doc.m_bAutoJunction = s.bAutoJunction;
    doc.m_bCrossHair = s.bCrossHair;
    doc.m_nOffsetX = s.nOffsetX;
    doc.m_nOffsetY = s.nOffsetY;
    doc.m_fPrintScale = s.fPrintScale;
    doc.m_nPrintLineWidth = s.nPrintLineWidth;
    doc.m_bColorPrint = s.bColorPrint;
    doc.m_nCustomWidth = s.nCustomWidth;
    doc.m_nCustomHeight = s.nCustomHeight;
    doc.m_bFrameRefs = s.bFrameRefs;
    doc.m_nTitleBlock = s.nTitleBlock;
}

// The order of these calls is the file's layout. Values are held to their column widths only, not
// to the dialog's ranges: a custom width of 900 is written as 900.
std::string FormatSettingsText(const AppSettings& s) {
    std::string out(kTag);
    auto field = [&](int v, size_t width) {
        out += '*';
        AppendInt(out, v, width);
    };
    field(s.nPageFormat, 1);
    field(s.bFrameOutline, 1);
    field(s.nRefOrientation, 1);
    field(s.bShowRefs, 1);
    field(s.bShowConnections, 1);
    field(s.bShowWireNumbers, 1);
    field(s.bAutoJunction, 1);
    field(s.bCrossHair, 1);
    field(s.nOffsetX, 3);
    field(s.nOffsetY, 3);
    out += '*';
    AppendScale(out, s.fPrintScale);
    field(s.nPrintLineWidth, 1);
    field(s.bColorPrint, 1);
    field(s.nCustomWidth, 3);
    field(s.nCustomHeight, 3);
    field(s.bFrameRefs, 1);
    field(s.nTitleBlock, 1);
    field(s.nSimSpeed, 4);
    // The end mark lies behind the last field, which ends at column 60; ParseSettingsText does not
    // look at it.
    out += "$$$";
    return out;
}

// Neither the tag nor the '*' separators are checked here. Each column is the previous one plus
// its width plus one for the separator: 26 + 3 + 1 = 30, 34 + 6 + 1 = 41.
void ParseSettingsText(std::string_view t, AppSettings& s) {
    ReadDigit(t, 10, s.nPageFormat);
    ReadDigit(t, 12, s.bFrameOutline);
    ReadDigit(t, 14, s.nRefOrientation);
    ReadDigit(t, 16, s.bShowRefs);
    ReadDigit(t, 18, s.bShowConnections);
    ReadDigit(t, 20, s.bShowWireNumbers);
    ReadDigit(t, 22, s.bAutoJunction);
    ReadDigit(t, 24, s.bCrossHair);
    ReadNumber(t, 26, 3, s.nOffsetX);
    ReadNumber(t, 30, 3, s.nOffsetY);
    ReadScale(t, 34, 6, s.fPrintScale);
    ReadDigit(t, 41, s.nPrintLineWidth);
    ReadDigit(t, 43, s.bColorPrint);
    ReadNumber(t, 45, 3, s.nCustomWidth);
    ReadNumber(t, 49, 3, s.nCustomHeight);
    ReadDigit(t, 53, s.bFrameRefs);
    ReadDigit(t, 55, s.nTitleBlock);
    ReadNumber(t, 57, 4, s.nSimSpeed);
}

// The message is shown here, so a caller needs the result only to decide how to go on.
bool SaveSettingsFile(const AppSettings& s) {
    if (!WriteFileAtomic(kSettingsFileName, FormatSettingsText(s))) {
        msgbox::Show(kMsgCannotSaveSettings);
        return false;
    }
    return true;
}

// Returns true on every path: a missing or invalid settings file leaves the document with its
// defaults and does not prevent its creation.
bool CZentorvikDoc::OnNewDocument() {
    // The framework's part: a new document starts unmodified.
    SetModifiedFlag(false);
    // Print defaults; everything else keeps its construction value, the speed its value.
    m_nOffsetX = 0;
    m_nOffsetY = 0;
    m_fPrintScale = 1.0f;
    m_nPrintLineWidth = 2;
    m_bColorPrint = 1;

    std::string text;
    bool tooLong = false;
    // Any other failure to read, such as a missing file, passes without a message.
    if (!ReadWholeFile(kSettingsFileName, text, &tooLong)) {
        // A settings file longer than any this program writes is not one of its own.
        if (tooLong) msgbox::Show(kMsgInvalidSettings);
        return true;
    }
    // A text shorter than the tag gives a shorter piece, which differs, so an empty file is
    // reported as invalid too.
    if (std::string_view(text).substr(0, kTag.size()) != kTag) {
        msgbox::Show(kMsgInvalidSettings);
        return true;
    }
    // Has to follow the print defaults above, which are the values a short text leaves in place.
    AppSettings s = SettingsOfDocument(*this, g_nSimSpeed);
    ParseSettingsText(text, s);
    ClampSettings(s);  // values another program wrote stay within the dialog's ranges
    ApplySettingsToDocument(s, *this);
    // The speed is global, so a valid file changes it for the whole program, not just for this
    // document.
    g_nSimSpeed = s.nSimSpeed;
    return true;
}
