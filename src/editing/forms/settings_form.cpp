/*
 * Carries sheet, print and display settings from a document to the dialog and back, by way of
 * global exchange variables. The CSettingsCommand constructor copies the document into them,
 * InitDialog loads a range-limited copy into the dialog state, StoreToExchange writes the state
 * back and End(true) passes it to the document. The simulation speed travels apart from the
 * document: the slider edits g_nSetSpeedWork, and g_nSimSpeed takes it in StoreToExchange.
 * StoreToExchange therefore has to run before End(true), or the document gets its old values back.
 * Number fields arrive as text and pass through the Read functions, which leave their target alone
 * on a refusal.
 */
#include "editing/forms/settings_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/program_state.h"

int g_nSetPageFormat = 0;
int g_bSetFrameOutline = 0;
int g_nSetTitleBlock = 0;
int g_nSetRefOrientation = 0;
int g_bSetShowRefs = 0;
int g_bSetShowConnections = 0;
int g_bSetShowWireNumbers = 0;
int g_bSetAutoJunction = 0;
int g_bSetCrossHair = 0;
int g_bSetFrameRefs = 0;
int g_nSetCustomWidth = 0;
int g_nSetCustomHeight = 0;
int g_nSetOffsetX = 0;
int g_nSetOffsetY = 0;
float g_fSetPrintScale = 0.0f;
int g_nSetPrintLineWidth = 0;
int g_bSetColorPrint = 0;
int g_nSetSpeedWork = 0;
ZV_PROGRAM_STATE(g_nSetPageFormat, g_bSetFrameOutline, g_nSetTitleBlock, g_nSetRefOrientation, g_bSetShowRefs,
                 g_bSetShowConnections, g_bSetShowWireNumbers, g_bSetAutoJunction, g_bSetCrossHair,
                 g_bSetFrameRefs, g_nSetCustomWidth, g_nSetCustomHeight, g_nSetOffsetX, g_nSetOffsetY,
                 g_fSetPrintScale, g_nSetPrintLineWidth, g_bSetColorPrint, g_nSetSpeedWork);

namespace {

// Groups of option buttons.
enum { GROUP_PAGE, GROUP_REF, GROUP_TITLE };

// Ties an option button to its group and to the number its setting holds while the button is
// selected.
struct OptionDef {
    int id;
    int group;
    int value;
};

// Row k belongs to m_nOption[k] and kOptionIds[k], so the three lists must keep one order. The
// values are spelled out because the ids don't follow them: in the title group ids 1018, 1017 and
// 1019 stand for 0, 1 and 2.
constexpr OptionDef kOptions[CSettingsDialogState::kOptionCount] = {
    {CSettingsDialogState::IDC_A4_PORTRAIT, GROUP_PAGE, 0},
    {CSettingsDialogState::IDC_A4_LANDSCAPE, GROUP_PAGE, 1},
    {CSettingsDialogState::IDC_A3_FORMAT1, GROUP_PAGE, 2},
    {CSettingsDialogState::IDC_A3_FORMAT2, GROUP_PAGE, 3},
    {CSettingsDialogState::IDC_CUSTOM_FORMAT, GROUP_PAGE, 4},
    {CSettingsDialogState::IDC_REF_HORIZONTAL, GROUP_REF, 0},
    {CSettingsDialogState::IDC_REF_VERTICAL, GROUP_REF, 1},
    {CSettingsDialogState::IDC_TITLE_NONE, GROUP_TITLE, 0},
    {CSettingsDialogState::IDC_TITLE_FAC1, GROUP_TITLE, 1},
    {CSettingsDialogState::IDC_TITLE_FAC2, GROUP_TITLE, 2},
};

// Check boxes and the exchange global each one edits.
struct CheckDef {
    int id;
    int* global;
};

// The row order is shared with kCheckIds, m_bCheck and the flags array in InitDialog. A row moved
// here alone would make a box show one setting and store another.
const CheckDef kChecks[CSettingsDialogState::kCheckCount] = {
    {CSettingsDialogState::IDC_FRAME_OUTLINE, &g_bSetFrameOutline},
    {CSettingsDialogState::IDC_FRAME_REFS, &g_bSetFrameRefs},
    {CSettingsDialogState::IDC_COLOR_PRINT, &g_bSetColorPrint},
    {CSettingsDialogState::IDC_SHOW_REFS, &g_bSetShowRefs},
    {CSettingsDialogState::IDC_SHOW_CONNECTIONS, &g_bSetShowConnections},
    {CSettingsDialogState::IDC_SHOW_WIRE_NUMBERS, &g_bSetShowWireNumbers},
    {CSettingsDialogState::IDC_AUTO_JUNCTION, &g_bSetAutoJunction},
    {CSettingsDialogState::IDC_CROSS_HAIR, &g_bSetCrossHair},
};

// The result is a view into the caller's text, so it lives no longer than that text. Input of
// nothing but spaces and tabs gives an empty view.
std::string_view Trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

}  // namespace

// ---- number fields -----------------------------------------------------------------------------

std::string IntRangeText(int lower, int upper) {
    // The fixed words take 28 characters and two ints at most 11 each, so the text fits the buffer
    // with room to spare.
    char buf[80];
    std::snprintf(buf, sizeof buf, "Escriba un entero entre %d y %d.", lower, upper);
    return buf;
}

// The escape \xFA is a single byte and ends at the "m", which is no hex digit. The limits go
// through FormatFloatField so that they read like the field's own values.
std::string FloatRangeText(float lower, float upper) {
    return "Escriba un n\xFAmero entre " + FormatFloatField(lower) + " y " + FormatFloatField(upper) + ".";
}

std::string ReadIntField(std::string_view text, int lower, int upper, int& value) {
    std::string_view t = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so a plus is taken off first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end pointer catches trailing text: "12x" parses as 12 but stops before the x and is
    // refused. A number too large for int gets this message too, not the range text.
    if (t.empty() || r.ec != std::errc{} || r.ptr != t.data() + t.size()) return kMsgEnterInteger;
    // With limits 1 and 5, " +7 " is trimmed to "7", parses, and is answered with the range text
    // while value stays as it was.
    if (v < lower || v > upper) return IntRangeText(lower, upper);
    value = v;
    return {};
}

std::string ReadFloatField(std::string_view text, float lower, float upper, float& value) {
    std::string_view t = Trim(text);
    bool negative = false;
    // The sign is taken off here and put back after parsing, so the scan below sees digits and a
    // point and refuses a second sign.
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Digits with at most one point; no exponent, no words such as "inf".
    bool digit = false, point = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return kMsgEnterNumber;
        }
    }
    // Catches an empty field, a lone sign and a lone point, which the scan lets through.
    if (!digit) return kMsgEnterNumber;
    double d = 0.0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::fixed);
    if (r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(d)) return kMsgEnterNumber;
    // The range test works on the float, as the limits are floats: 0.7 as a double is slightly
    // above 0.7f and would fail an upper limit of 0.7f. "-0" compares equal to 0, which is why the
    // sign bit is tested separately.
    const float f = static_cast<float>(negative ? -d : d);
    // A negative zero lies below a range that starts at zero, like any other negative value.
    if (!(f >= lower && f <= upper) || (std::signbit(f) && !std::signbit(lower))) return FloatRangeText(lower, upper);
    value = f;
    return {};
}

std::string FormatFloatField(float value) {
    char buf[64];
    // Without a format or precision std::to_chars gives the shortest round-trip text, so 1.0f
    // shows as "1" and 0.5f as "0.5". It writes no terminating zero, hence the string built from
    // the end pointer.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    if (r.ec != std::errc{}) return "0";
    return std::string(buf, r.ptr);
}

// ---- dialog state --------------------------------------------------------------------------------

const int CSettingsDialogState::kOptionIds[kOptionCount] = {
    IDC_A4_PORTRAIT, IDC_A4_LANDSCAPE, IDC_A3_FORMAT1, IDC_A3_FORMAT2, IDC_CUSTOM_FORMAT,
    IDC_REF_HORIZONTAL, IDC_REF_VERTICAL, IDC_TITLE_NONE, IDC_TITLE_FAC1, IDC_TITLE_FAC2,
};
const int CSettingsDialogState::kCheckIds[kCheckCount] = {
    IDC_FRAME_OUTLINE, IDC_FRAME_REFS, IDC_COLOR_PRINT, IDC_SHOW_REFS,
    IDC_SHOW_CONNECTIONS, IDC_SHOW_WIRE_NUMBERS, IDC_AUTO_JUNCTION, IDC_CROSS_HAIR,
};

// No button is selected and no box checked until InitDialog runs. For buttons 0 means selected, so
// they need -1 here.
CSettingsDialogState::CSettingsDialogState() {
    std::fill(std::begin(m_nOption), std::end(m_nOption), -1);
    std::fill(std::begin(m_bCheck), std::end(m_bCheck), 0);
}

// Answers the position in kOptions, which is also the index into m_nOption, or -1 for an id that
// is no option button.
int CSettingsDialogState::OptionIndex(int id) const {
    for (int k = 0; k < kOptionCount; ++k)
        if (kOptions[k].id == id) return k;
    return -1;
}

int CSettingsDialogState::CheckIndex(int id) const {
    for (int k = 0; k < kCheckCount; ++k)
        if (kChecks[k].id == id) return k;
    return -1;
}

void CSettingsDialogState::InitDialog() {
    // The limits are applied to a local copy; the exchange globals keep their values until
    // StoreToExchange.
    AppSettings s = SettingsOfExchange();
    ClampSettings(s);
    for (int k = 0; k < kOptionCount; ++k) {
        // Each button compares its own value with its group's setting: page format 2 sets
        // m_nOption[2] to 0 and the other four page buttons to -1.
        const int current = kOptions[k].group == GROUP_PAGE  ? s.nPageFormat
                            : kOptions[k].group == GROUP_REF ? s.nRefOrientation
                                                             : s.nTitleBlock;
        m_nOption[k] = current == kOptions[k].value ? 0 : -1;
    }
    // Listed in the row order of kChecks, since the values are copied to m_bCheck by position.
    const int flags[kCheckCount] = {s.bFrameOutline, s.bFrameRefs, s.bColorPrint, s.bShowRefs,
                                    s.bShowConnections, s.bShowWireNumbers, s.bAutoJunction, s.bCrossHair};
    std::copy(std::begin(flags), std::end(flags), std::begin(m_bCheck));
    m_nOffsetX = s.nOffsetX;
    m_nOffsetY = s.nOffsetY;
    m_fPrintScale = s.fPrintScale;
    m_nPrintLineWidth = s.nPrintLineWidth;
    m_nCustomHeight = s.nCustomHeight;
    m_nCustomWidth = s.nCustomWidth;
    // The slider gets its own copy, so moving it leaves g_nSimSpeed alone until the settings are
    // stored.
    g_nSetSpeedWork = s.nSimSpeed;
}

void CSettingsDialogState::ClickOption(int id) {
    const int k = OptionIndex(id);
    if (k < 0) return;
    // Buttons of other groups are left as they are, and a click on the selected button keeps it
    // selected.
    for (int j = 0; j < kOptionCount; ++j)
        if (kOptions[j].group == kOptions[k].group) m_nOption[j] = j == k ? 0 : -1;
}

void CSettingsDialogState::ClickCheck(int id) {
    const int k = CheckIndex(id);
    // Anything but 1 counts as unchecked and turns into 1, matching the test in StoreToExchange.
    if (k >= 0) m_bCheck[k] = m_bCheck[k] == 1 ? 0 : 1;
}

bool CSettingsDialogState::IsSelected(int id) const {
    const int k = OptionIndex(id);
    return k >= 0 && m_nOption[k] == 0;
}

int CSettingsDialogState::Check(int id) const {
    const int k = CheckIndex(id);
    return k >= 0 ? m_bCheck[k] : 0;
}

void CSettingsDialogState::SetSpeedWork(int pos) { g_nSetSpeedWork = std::clamp(pos, kSpeedMin, kSpeedMax); }

// Returns keep when the group has no selected button, so a setting without a choice survives the
// store.
int CSettingsDialogState::SelectedValue(int group, int keep) const {
    for (int k = 0; k < kOptionCount; ++k)
        if (kOptions[k].group == group && m_nOption[k] == 0) return kOptions[k].value;
    return keep;
}

// Copies the number members without a range check, so they must hold accepted values before the
// call. The reference orientation has no fallback to its old value: with neither button selected
// it becomes 0.
void CSettingsDialogState::StoreToExchange() const {
    g_nSetPageFormat = SelectedValue(GROUP_PAGE, g_nSetPageFormat);
    g_nSetRefOrientation = IsSelected(IDC_REF_VERTICAL) ? 1 : 0;
    g_nSetTitleBlock = SelectedValue(GROUP_TITLE, g_nSetTitleBlock);
    for (int k = 0; k < kCheckCount; ++k) *kChecks[k].global = m_bCheck[k] == 1 ? 1 : 0;
    g_nSetOffsetX = m_nOffsetX;
    g_nSetOffsetY = m_nOffsetY;
    g_fSetPrintScale = m_fPrintScale;
    g_nSetPrintLineWidth = m_nPrintLineWidth;
    g_nSetCustomHeight = m_nCustomHeight;
    g_nSetCustomWidth = m_nCustomWidth;
    g_nSimSpeed = g_nSetSpeedWork;
}

// Changes the exchange globals and the dialog but not the document, which takes these values in
// End(true). Format 1 is A4 landscape and title block 2 the FAC2 button.
void CSettingsDialogState::Restore() {
    g_nSetPageFormat = 1;
    g_bSetFrameOutline = 1;
    g_nSetTitleBlock = 2;
    g_nSetRefOrientation = 0;
    g_bSetShowRefs = 1;
    g_bSetShowConnections = 0;
    g_bSetShowWireNumbers = 0;
    g_bSetAutoJunction = 1;
    g_bSetCrossHair = 0;
    g_nSetOffsetX = 0;
    g_nSetOffsetY = 0;
    g_fSetPrintScale = 1.0f;
    g_nSetPrintLineWidth = 2;
    g_bSetColorPrint = 1;
    g_nSetCustomWidth = 0;
    g_nSetCustomHeight = 0;
    g_bSetFrameRefs = 1;
    // Set directly, because InitDialog reads the speed from g_nSimSpeed and would otherwise bring
    // the old one back to the slider. On Cancel, End restores the speed saved at the start.
    g_nSimSpeed = 50;
    InitDialog();
}

// ---- the command ------------------------------------------------------------------------------------

AppSettings SettingsOfExchange() {
    AppSettings s;
    s.nPageFormat = g_nSetPageFormat;
    s.bFrameOutline = g_bSetFrameOutline;
    s.nRefOrientation = g_nSetRefOrientation;
    s.bShowRefs = g_bSetShowRefs;
    s.bShowConnections = g_bSetShowConnections;
    s.bShowWireNumbers = g_bSetShowWireNumbers;
    s.bAutoJunction = g_bSetAutoJunction;
    s.bCrossHair = g_bSetCrossHair;
    s.nOffsetX = g_nSetOffsetX;
    s.nOffsetY = g_nSetOffsetY;
    s.fPrintScale = g_fSetPrintScale;
    s.nPrintLineWidth = g_nSetPrintLineWidth;
    s.bColorPrint = g_bSetColorPrint;
    s.nCustomWidth = g_nSetCustomWidth;
    s.nCustomHeight = g_nSetCustomHeight;
    s.bFrameRefs = g_bSetFrameRefs;
    s.nTitleBlock = g_nSetTitleBlock;
    // Takes the speed in force, not the slider's working copy, so a slider move shows up here only
    // after StoreToExchange.
    s.nSimSpeed = g_nSimSpeed;
    return s;
}

void CopyDocumentToSettingsExchange(const CZentorvikDoc& doc) {
    g_nSetPageFormat = doc.m_nPageFormat;
    g_bSetFrameOutline = doc.m_bFrameOutline;
    g_nSetTitleBlock = doc.m_nTitleBlock;
    g_nSetRefOrientation = doc.m_nRefOrientation;
    g_bSetShowRefs = doc.m_bShowRefs;
    g_bSetShowConnections = doc.m_bShowConnections;
    g_bSetShowWireNumbers = doc.m_bShowWireNumbers;
    g_bSetAutoJunction = doc.m_bAutoJunction;
    g_bSetCrossHair = doc.m_bCrossHair;
    g_bSetFrameRefs = doc.m_bFrameRefs;
    g_nSetCustomWidth = doc.m_nCustomWidth;
    g_nSetCustomHeight = doc.m_nCustomHeight;
    g_nSetOffsetX = doc.m_nOffsetX;
    g_nSetOffsetY = doc.m_nOffsetY;
    g_fSetPrintScale = doc.m_fPrintScale;
    g_nSetPrintLineWidth = doc.m_nPrintLineWidth;
    g_bSetColorPrint = doc.m_bColorPrint;
}

bool CopySettingsExchangeToDocument(CZentorvikDoc& doc) {
    // What the schematic file stores of these settings.
    auto stored = [](const CZentorvikDoc& d) {
        // Auto junction, cross hair, frame references, offsets, print scale, line width and colour
        // printing are left out: changing just the print scale updates the document but answers
        // false.
        return std::array<int, 9>{d.m_nPageFormat,     d.m_bFrameOutline,     d.m_nTitleBlock,
                                  d.m_nRefOrientation, d.m_bShowRefs,         d.m_bShowConnections,
                                  d.m_bShowWireNumbers, d.m_nCustomWidth,     d.m_nCustomHeight};
    };
    // Has to be taken before the assignments below, or the comparison would find no difference.
    const auto before = stored(doc);
    doc.m_nPageFormat = g_nSetPageFormat;
    doc.m_bFrameOutline = g_bSetFrameOutline;
    doc.m_nTitleBlock = g_nSetTitleBlock;
    doc.m_nRefOrientation = g_nSetRefOrientation;
    doc.m_bShowRefs = g_bSetShowRefs;
    doc.m_bShowConnections = g_bSetShowConnections;
    doc.m_bShowWireNumbers = g_bSetShowWireNumbers;
    doc.m_bAutoJunction = g_bSetAutoJunction;
    doc.m_bCrossHair = g_bSetCrossHair;
    doc.m_bFrameRefs = g_bSetFrameRefs;
    doc.m_nCustomWidth = g_nSetCustomWidth;
    doc.m_nCustomHeight = g_nSetCustomHeight;
    doc.m_nOffsetX = g_nSetOffsetX;
    doc.m_nOffsetY = g_nSetOffsetY;
    doc.m_fPrintScale = g_fSetPrintScale;
    doc.m_nPrintLineWidth = g_nSetPrintLineWidth;
    doc.m_bColorPrint = g_bSetColorPrint;
    const bool changed = stored(doc) != before;
    // The flag is raised but not cleared here, so earlier unsaved edits stay marked.
    if (changed) doc.SetModifiedFlag(true);
    return changed;
}

// The speed is saved before the dialog can change it. For a view without a document the exchange
// globals keep what they last held.
CSettingsCommand::CSettingsCommand(CZentorvikView& view) : m_view(view), m_nSavedSpeed(g_nSimSpeed) {
    if (const CZentorvikDoc* doc = view.GetDocument()) CopyDocumentToSettingsExchange(*doc);
}

void CSettingsCommand::End(bool ok) {
    if (!ok) {
        // The speed is the one value to undo, since the document has not been written; the
        // exchange globals are refilled from the document by the next command.
        g_nSimSpeed = m_nSavedSpeed;
        return;
    }
    CZentorvikDoc* doc = m_view.GetDocument();
    if (!doc) return;
    CopySettingsExchangeToDocument(*doc);
    // Comes after the copy because the scroll sizes follow the sheet format the document has just
    // taken. This and the redraw happen even when no stored setting changed, as display settings
    // may have.
    m_view.ApplySheetScrollSizes();
    if (WindowHost* window = m_view.Window()) window->Invalidate(true);
}
