/*
 * Moves the settings of the two drive dialogs and the soft-starter dialog between the shared edit
 * buffer and the values their controls show. Open reads names, labels and visible flags from the
 * buffer globals and cuts g_strEditContent, a text with fields at fixed positions, into choices
 * and numbers. Confirm goes the other way: it checks texts, then numbers, then relations between
 * numbers, and assigns the globals only after the last check, so a refusal leaves the buffer
 * unchanged. Open has to run before Confirm, because Confirm replaces the buffer's fields with
 * whatever the members hold. The position, width and range tables tie reading and writing together
 * and must agree with each other.
 */
#include "editing/forms/drive_forms.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/settings_form.h"
#include "model/globals.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

// A position past the end reads as a blank, so the parsers accept an empty or shortened parameter
// text without a length check of their own.
char At(std::string_view t, size_t i) { return i < t.size() ? t[i] : ' '; }

// The character an unselected radio group writes back: the stored one when it is a plain
// character the file can hold, else the default's.
char Kept(std::string_view stored, std::string_view defaults, size_t i) {
    const unsigned char c = static_cast<unsigned char>(At(stored, i));
    // '-' is excluded because it separates the fields of the parameter text. A blank, which is
    // also what a missing position gives, falls through to the default.
    if (c > 0x20 && c < 0x7F && c != '#' && c != '*' && c != '$' && c != '-') return static_cast<char>(c);
    // Not bounds-checked: the default text must be longer than i, and the a.c. drive asks for
    // positions up to 35.
    return defaults[i];
}

// The texts of a dialog, checked in order; the bytes of each accepted text go to out.
struct TextCheck {
    // Points at the model's own member, which must stay alive and unchanged while the list is
    // checked.
    const std::string* text;
    size_t limit;
    int controlId;
};
// Stops at the first refused text and reports its control for the focus. On success out[k] belongs
// to fields[k], and the Confirm methods rely on that order when they pick bytes by index.
DialogRefusal CheckTexts(const std::vector<TextCheck>& fields, std::vector<std::string>& out) {
    out.assign(fields.size(), {});
    for (size_t k = 0; k < fields.size(); ++k) {
        std::string message = CheckComponentText(*fields[k].text, fields[k].limit, out[k]);
        if (!message.empty()) return {std::move(message), fields[k].controlId};
    }
    return {};
}

// Reads the number fields with their ranges into values.
template <size_t N>
DialogRefusal ReadNumbers(const std::array<std::string, N>& texts, const NumberField& (*fieldOf)(int),
                          std::array<int, N>& values) {
    // The index k is at once the position in texts, the field number given to fieldOf and the
    // place in values, so the three must follow the same field order.
    for (size_t k = 0; k < N; ++k) {
        const NumberField& f = fieldOf(static_cast<int>(k));
        std::string message = ReadIntField(texts[k], f.lower, f.upper, values[k]);
        if (!message.empty()) return {std::move(message), f.controlId};
    }
    return {};
}

// Appends v right-aligned in width characters ("%2d", "%3d", "%4d"); the ranges keep every
// value within its width.
void AppendNumber(std::string& s, int v, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", width, v);
    s += text;
}

// Each entry is the control id, the lowest and the highest accepted value. The entries follow the
// order of the model's Field values, as do the position and width tables below.
constexpr NumberField kAcFields[AcDriveDialogModel::kFieldCount] = {
    {1052, 0, 200}, {1056, 0, 200}, {1058, 0, 200}, {1059, 0, 200},
    {1060, 0, 200}, {1064, 0, 99},  {1065, 0, 99},  {1066, 0, 30},
};
// Only Open uses these positions, while Confirm builds the text from the widths alone. Each start
// must therefore be the previous start plus its width plus one for the '-': 6 + 3 + 1 = 10, and
// later 26 + 2 + 1 = 29.
constexpr size_t kAcFieldPos[AcDriveDialogModel::kFieldCount] = {6, 10, 14, 18, 22, 26, 29, 32};
constexpr int kAcFieldWidth[AcDriveDialogModel::kFieldCount] = {3, 3, 3, 3, 3, 2, 2, 2};

constexpr NumberField kDcFields[DcDriveDialogModel::kFieldCount] = {
    {1097, 0, 280}, {1098, 0, 280}, {1057, 0, 2500}, {1058, 0, 2500}, {1064, 0, 99}, {1065, 0, 99},
};
// Same rule as for the a.c. drive, starting after the analog digit and its '-': 2 + 3 + 1 = 6, 10
// + 4 + 1 = 15, 20 + 2 + 1 = 23.
constexpr size_t kDcFieldPos[DcDriveDialogModel::kFieldCount] = {2, 6, 10, 15, 20, 23};
constexpr int kDcFieldWidth[DcDriveDialogModel::kFieldCount] = {3, 3, 4, 4, 2, 2};

constexpr NumberField kRampFields[SoftStarterDialogModel::kFieldCount] = {
    {1169, 0, 20}, {1172, 30, 100}, {1171, 0, 20}, {1170, 200, 750}};
// Shown by Open in place of a stored value outside its range. Each one must lie inside the range
// of the same entry above.
constexpr int kRampReplacement[SoftStarterDialogModel::kFieldCount] = {0, 30, 0, 400};

// These three adapters turn a plain index into the model's Field type, so that ReadNumbers can
// take the lookup as a function pointer.
const NumberField& AcField(int k) { return AcDriveDialogModel::FieldOf(static_cast<AcDriveDialogModel::Field>(k)); }
const NumberField& DcField(int k) { return DcDriveDialogModel::FieldOf(static_cast<DcDriveDialogModel::Field>(k)); }
const NumberField& RampField(int k) {
    return SoftStarterDialogModel::FieldOf(static_cast<SoftStarterDialogModel::Field>(k));
}

}  // namespace

// Reads one number at a fixed place: leading blanks, an optional sign, then digits up to the first
// other character or the end of the width. " 50" gives 50, "5-1" gives 5, and a blank or missing
// field gives 0.
int ParameterField(std::string_view t, size_t from, size_t width) {
    size_t i = from;
    const size_t end = from + width;
    while (i < end && At(t, i) == ' ') ++i;
    bool negative = false;
    if (i < end && (At(t, i) == '+' || At(t, i) == '-')) negative = At(t, i++) == '-';
    int v = 0;
    // The cap at 99999 keeps the multiplication by ten within int however many digits the field
    // holds.
    for (; i < end && At(t, i) >= '0' && At(t, i) <= '9'; ++i) v = std::min(v * 10 + (At(t, i) - '0'), 99999);
    return negative ? -v : v;
}

// ---- a.c. drive ------------------------------------------------------------------------------

int AcDriveDialogModel::SpeedButtonId(int k) { return 1090 + std::clamp(k, 0, 3); }
int AcDriveDialogModel::ControlButtonId(int k) { return k == 1 ? 1083 : 1082; }
int AcDriveDialogModel::InjectionButtonId(int k) { return k == 1 ? 1095 : 1094; }
// The ids have gaps, so they come from a table. Rows count from 1, and a row outside 1..13 is
// moved to the nearest end instead of reading past the table.
int AcDriveDialogModel::LabelEditId(int k) {
    static const int kIds[13] = {1045, 1046, 1047, 1048, 1049, 1050, 1051, 1086, 1087, 1015, 1061, 1016, 1063};
    return kIds[std::clamp(k, 1, 13) - 1];
}
int AcDriveDialogModel::LabelCheckId(int k) {
    static const int kIds[13] = {1006, 1007, 1008, 1009, 1010, 1011, 1012, 1088, 1020, 1017, 1018, 1062, 1019};
    return kIds[std::clamp(k, 1, 13) - 1];
}
const NumberField& AcDriveDialogModel::FieldOf(Field f) { return kAcFields[std::clamp(static_cast<int>(f), 0, 7)]; }

void AcDriveDialogModel::Open() {
    m_strDescription = g_nEditType == 1056 ? "Control Variador velocidad ca." : "";
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 7; ++k) {
        m_strLabel[k] = Shown(*kBufferText[k]);
        m_nLabelVisible[k] = Flag(*kBufferParam[k]);
    }
    // Labels 8 to 13 come from a second set of buffer variables and sit at indices 7 to 12;
    // Confirm splits them the same way.
    for (int k = 0; k < 6; ++k) {
        m_strLabel[7 + k] = Shown(*kBufferNextText[k]);
        m_nLabelVisible[7 + k] = Flag(*kBufferNextParam[k]);
    }
    const std::string_view t = g_strEditContent;
    const std::string_view d = kAcDriveDefaultParameters;
    const char speed = At(t, 0), control = At(t, 4), injection = At(t, 35);
    // A stored '3' selects button 2; a character outside '1'..'4' selects none.
    m_nSpeed = speed >= '1' && speed <= '4' ? speed - '1' : -1;
    m_nControl = control == '0' || control == '1' ? control - '0' : -1;
    m_nInjectionMode = injection == '0' || injection == '1' ? injection - '0' : -1;
    // The characters Confirm writes when no button of a group is selected, so an unknown stored
    // code survives opening and confirming. A stored '7' for the speed leaves m_nSpeed at -1 and
    // is written back as '7'.
    m_cSpeed = Kept(t, d, 0);
    m_cControl = Kept(t, d, 4);
    m_cInjection = Kept(t, d, 35);
    m_bAnalog = At(t, 2) == '1' ? 1 : 0;
    // Values are shown as stored, without a range check; the ranges are applied in Confirm.
    for (int f = 0; f < kFieldCount; ++f)
        m_strNumber[f] = std::to_string(ParameterField(t, kAcFieldPos[f], static_cast<size_t>(kAcFieldWidth[f])));
}

void AcDriveDialogModel::ClickSpeed(int k) {
    // An index outside the group leaves the present selection as it is.
    if (k >= 0 && k <= 3) m_nSpeed = k;
}
void AcDriveDialogModel::ClickControl(int k) {
    if (k == 0 || k == 1) m_nControl = k;
}
void AcDriveDialogModel::ClickInjection(int k) {
    if (k == 0 || k == 1) m_nInjectionMode = k;
}

DialogRefusal AcDriveDialogModel::Confirm() {
    std::vector<TextCheck> texts = {{&m_strName, kNameChars, 1043}, {&m_strFunction, kNameChars, 1044}};
    // The length limit depends on the label row here, unlike in the soft-starter dialog, where all
    // rows share kLabelChars.
    for (int k = 1; k <= 13; ++k) texts.push_back({&m_strLabel[k - 1], LabelLimit(k), LabelEditId(k)});
    std::vector<std::string> bytes;
    if (DialogRefusal r = CheckTexts(texts, bytes)) return r;
    std::array<int, kFieldCount> v{};
    if (DialogRefusal r = ReadNumbers(m_strNumber, AcField, v)) return r;
    // Equal limits are accepted; only a minimum above the maximum is refused.
    if (v[MinFreq] > v[MaxFreq]) return {kMsgMinAboveMax, FieldOf(MinFreq).controlId};

    // From here on nothing can be refused. bytes holds the name at 0, the function text at 1,
    // labels 1 to 7 from index 2 and labels 8 to 13 from index 9.
    g_strEditName = bytes[0];
    g_strEditFunction = bytes[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 7; ++k) {
        *kBufferText[k] = bytes[2 + k];
        *kBufferParam[k] = Flag(m_nLabelVisible[k]);
    }
    for (int k = 0; k < 6; ++k) {
        *kBufferNextText[k] = bytes[9 + k];
        *kBufferNextParam[k] = Flag(m_nLabelVisible[7 + k]);
    }
    // Rebuilds the text at the positions Open reads: speed at 0, analog at 2, control at 4, the
    // eight numbers from 6 and the injection mode at 35. Numbers are padded with blanks to keep
    // later fields in place, so 50 in a field of three becomes " 50".
    std::string s;
    s += m_nSpeed >= 0 ? static_cast<char>('1' + m_nSpeed) : m_cSpeed;
    s += '-';
    s += m_bAnalog ? '1' : '0';
    s += '-';
    s += m_nControl >= 0 ? static_cast<char>('0' + m_nControl) : m_cControl;
    for (int f = 0; f < kFieldCount; ++f) {
        s += '-';
        AppendNumber(s, v[f], kAcFieldWidth[f]);
    }
    s += '-';
    s += m_nInjectionMode >= 0 ? static_cast<char>('0' + m_nInjectionMode) : m_cInjection;
    g_strEditContent = s;
    return {};
}

// ---- d.c. drive ------------------------------------------------------------------------------

int DcDriveDialogModel::LabelEditId(int k) { return 1044 + std::clamp(k, 1, 7); }
int DcDriveDialogModel::LabelCheckId(int k) { return 1005 + std::clamp(k, 1, 7); }
const NumberField& DcDriveDialogModel::FieldOf(Field f) { return kDcFields[std::clamp(static_cast<int>(f), 0, 5)]; }

void DcDriveDialogModel::Open() {
    m_strDescription = g_nEditType == 1061 ? "Control Variador velocidad cc." : "";
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 7; ++k) {
        m_strLabel[k] = Shown(*kBufferText[k]);
        m_nLabelVisible[k] = Flag(*kBufferParam[k]);
    }
    const std::string_view t = g_strEditContent;
    // Anything but '1' counts as off, including an empty parameter text.
    m_bAnalog = At(t, 0) == '1' ? 1 : 0;
    for (int f = 0; f < kFieldCount; ++f)
        m_strNumber[f] = std::to_string(ParameterField(t, kDcFieldPos[f], static_cast<size_t>(kDcFieldWidth[f])));
}

DialogRefusal DcDriveDialogModel::Confirm() {
    std::vector<TextCheck> texts = {{&m_strName, kNameChars, 1043}, {&m_strFunction, kNameChars, 1044}};
    for (int k = 1; k <= 7; ++k) texts.push_back({&m_strLabel[k - 1], LabelLimit(k), LabelEditId(k)});
    std::vector<std::string> bytes;
    if (DialogRefusal r = CheckTexts(texts, bytes)) return r;
    std::array<int, kFieldCount> v{};
    if (DialogRefusal r = ReadNumbers(m_strNumber, DcField, v)) return r;
    // Without a maximum voltage the drive has no scale for its speed.
    if (v[MaxVolts] == 0) return {kMsgMaxVoltageZero, FieldOf(MaxVolts).controlId};
    // Checked after the zero test, so a minimum of 10 with a maximum of 0 gets the zero-voltage
    // message, not this one.
    if (v[MinVolts] > v[MaxVolts]) return {kMsgMinAboveMax, FieldOf(MinVolts).controlId};
    // Unlike the voltage, a maximum speed of 0 passes, provided the minimum is 0 too.
    if (v[MinSpeed] > v[MaxSpeed]) return {kMsgMinAboveMax, FieldOf(MinSpeed).controlId};

    g_strEditName = bytes[0];
    g_strEditFunction = bytes[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 7; ++k) {
        *kBufferText[k] = bytes[2 + k];
        *kBufferParam[k] = Flag(m_nLabelVisible[k]);
    }
    // One digit for analog, then '-' and a blank-padded number per field, which gives the starts
    // listed in kDcFieldPos.
    std::string s(1, m_bAnalog ? '1' : '0');
    for (int f = 0; f < kFieldCount; ++f) {
        s += '-';
        AppendNumber(s, v[f], kDcFieldWidth[f]);
    }
    g_strEditContent = s;
    return {};
}

// ---- soft starters ---------------------------------------------------------------------------

int SoftStarterDialogModel::LabelEditId(int k) { return 1044 + std::clamp(k, 1, 4); }
int SoftStarterDialogModel::LabelCheckId(int k) { return 1005 + std::clamp(k, 1, 4); }
const NumberField& SoftStarterDialogModel::FieldOf(Field f) {
    return kRampFields[std::clamp(static_cast<int>(f), 0, 3)];
}

void SoftStarterDialogModel::Open() {
    switch (g_nEditType) {
    case 1062: m_strDescription = "Control arrancador electrónico c.a."; break;
    case 1063: m_strDescription = "Control inversor electrónico c.a."; break;
    default: m_strDescription.clear(); break;
    }
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    for (int k = 0; k < 4; ++k) {
        m_strLabel[k] = Shown(*kBufferText[k]);
        m_nLabelVisible[k] = Flag(*kBufferParam[k]);
    }
    // An empty content takes the default ramp as a whole; a shortened one is still parsed, and its
    // missing fields read as 0.
    const std::string_view t = g_strEditContent.empty() ? kSoftStarterDefaultRamp : std::string_view(g_strEditContent);
    for (int f = 0; f < kFieldCount; ++f) {
        const NumberField& nf = kRampFields[f];
        // Fields are three digits and a separator, so field f starts at 4 * f: 0, 4, 8 and 12. The
        // separator itself is not checked.
        int v = ParameterField(t, 4 * static_cast<size_t>(f), 3);
        // "005/020/003/100" opens as 5, 30, 3 and 400: 20 is below 30 and 100 is below 200, so
        // both are replaced.
        if (v < nf.lower || v > nf.upper) v = kRampReplacement[f];
        m_strNumber[f] = std::to_string(v);
    }
}

DialogRefusal SoftStarterDialogModel::Confirm() {
    std::vector<TextCheck> texts = {{&m_strName, kNameChars, 1043}, {&m_strFunction, kNameChars, 1044}};
    for (int k = 1; k <= 4; ++k) texts.push_back({&m_strLabel[k - 1], kLabelChars, LabelEditId(k)});
    std::vector<std::string> bytes;
    if (DialogRefusal r = CheckTexts(texts, bytes)) return r;
    std::array<int, kFieldCount> v{};
    if (DialogRefusal r = ReadNumbers(m_strNumber, RampField, v)) return r;

    g_strEditName = bytes[0];
    g_strEditFunction = bytes[1];
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 4; ++k) {
        *kBufferText[k] = bytes[2 + k];
        *kBufferParam[k] = Flag(m_nLabelVisible[k]);
    }
    char s[32];
    // Zero-padded, unlike the drives: 5, 30, 3 and 400 give "005/030/003/400". The ranges keep
    // values to three digits, and the order written here must match the Field order Open reads by.
    std::snprintf(s, sizeof s, "%03d/%03d/%03d/%03d", v[StartTime], v[InitialVoltage], v[StopTime], v[RatedVoltage]);
    g_strEditContent = s;
    return {};
}
