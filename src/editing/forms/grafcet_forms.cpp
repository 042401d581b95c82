/*
 * Carries GRAFCET transitions and actions between the component edit buffer and their dialogs.
 * Open turns the stored Windows-1252 bytes into UTF-8 members, the click and edit handlers change
 * those members, and Confirm converts them back, writing the buffer only when every check has
 * passed. A transition's receptivity uses '*' for AND in the dialog and grafcet::kAndByte in the
 * buffer, and its display is split into a text and a row of bars above it.
 */
#include "editing/forms/grafcet_forms.h"

#include <algorithm>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/title_block_form.h"
#include "families/grafcet/receptivity.h"
#include "model/globals.h"
#include "model/types.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

// The buffer's bytes as a control shows them.

// The row button of a stored code "0", "1" or "2"; -1 for any other text.
int ButtonOfCode(const std::string& code) {
    // The match is exact: an empty text or " 1" gives -1. The group then opens with nothing
    // selected, and Confirm leaves the stored text as it was.
    if (code == "0") return 0;
    if (code == "1") return 1;
    if (code == "2") return 2;
    return -1;
}
// Anything but 1 and 2 becomes "0", -1 included, so callers must rule out an unselected group
// first.
const char* CodeOfButton(int k) { return k == 1 ? "1" : k == 2 ? "2" : "0"; }

}  // namespace

// ---- transition ---------------------------------------------------------------------------------

const char* TransitionDialogModel::OperatorText(int id) {
    switch (id) {
    case IDC_AND: return " * ";
    case IDC_OR: return " + ";
    // The leading space ends a bar still running from an earlier negation before the underscore
    // starts a new one. The parentheses bring no space, so a bar runs on across them.
    case IDC_NOT: return " _";
    case IDC_OPEN: return "(";
    case IDC_CLOSE: return ")";
    case IDC_RISING: return " [FP]";
    case IDC_FALLING: return " [FN]";
    default: return "";
    }
}

void TransitionDialogModel::Open() {
    m_strDescription = "Transición GRAFCET";
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    // The exchange works on single bytes, so it comes before the conversion to UTF-8.
    std::string bytes = g_strEditContent;
    std::replace(bytes.begin(), bytes.end(), grafcet::kAndByte, '*');
    m_strReceptivity = Shown(bytes);
    // On opening, underscores stay visible in the text and there are no bars; the two are
    // separated only when ReceptivityChanged runs.
    m_strShown = m_strReceptivity;
    m_strOverbar.clear();
}

void TransitionDialogModel::ClickOperator(int id) {
    // The operator always goes to the end of the text. The shown text and the bars are derived
    // from it and have to be rebuilt after each change.
    m_strReceptivity += OperatorText(id);
    ReceptivityChanged();
}

void TransitionDialogModel::ReceptivityChanged() {
    // One character of the code page per column, so that each bar lies over its operand.
    const std::string bytes = cp1252::FromUtf8Lossy(m_strReceptivity);
    std::string shown, bar;
    bool negated = false;
    // An underscore takes no column of its own and bars what follows up to the next space, so both
    // rows stay equally long. "_a * b" gives the text "a * b" and a bar row of one underscore and
    // four blanks.
    for (const char c : bytes) {
        if (c == ' ') negated = false;
        else if (c == '_') negated = true;
        if (c == '_') continue;
        shown.push_back(c);
        bar.push_back(negated ? '_' : ' ');
    }
    m_strShown = cp1252::ToUtf8(shown);
    m_strOverbar = bar;
}

DialogRefusal TransitionDialogModel::Confirm() {
    std::string name, function;
    if (std::string m = CheckComponentText(m_strName, kNameChars, name); !m.empty()) return {m, IDC_NAME};
    if (std::string m = CheckComponentText(m_strFunction, kNameChars, function); !m.empty()) return {m, IDC_FUNCTION};
    // '*' is the dialog's AND: the file holds it as the AND byte, so it is no separator here.
    std::string receptivity;
    if (!cp1252::FromUtf8(m_strReceptivity, receptivity)) return {kMsgBadFileText, IDC_RECEPTIVITY};
    for (const unsigned char c : receptivity)
        if (c < 0x20 || c == 0x7F || c == '#' || c == '$') return {kMsgBadFileText, IDC_RECEPTIVITY};
    // Counted in code page bytes, so an accented letter counts once; spaces and underscores count
    // too.
    if (receptivity.size() > kReceptivityChars) return {LengthText(kReceptivityChars), IDC_RECEPTIVITY};
    // CutReceptivity is given the text in its stored form, so the exchange has to come before it.
    // A receptivity within the length limit can still be refused for its overflow.
    std::replace(receptivity.begin(), receptivity.end(), '*', grafcet::kAndByte);
    if (grafcet::CutReceptivity(receptivity).overflow) return {kMsgReceptivityTooLong, IDC_RECEPTIVITY};
    g_strEditName = name;
    g_strEditFunction = function;
    g_bEditShowName = m_bShowName;
    g_bEditShowFunction = m_bShowFunction;
    g_strEditContent = receptivity;
    return {};
}

// ---- action -------------------------------------------------------------------------------------

std::string ActionDescription(int type) { return type == CT_GRAFCET_ACTION ? "Acción GRAFCET" : ""; }

void ActionDialogModel::Open() {
    m_strDescription = ActionDescription(g_nEditType);
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    m_bNegated = Flag(g_nEditParam8);
    m_nKind = ButtonOfCode(g_strEditText5);
    // Delay and limit each pair a value text with a base code: texts 2 and 6 for the delay, 4 and
    // 7 for the limit.
    m_strDelay = Shown(g_strEditText2);
    m_nDelayBase = ButtonOfCode(g_strEditText6);
    m_strLimit = Shown(g_strEditText4);
    m_nLimitBase = ButtonOfCode(g_strEditText7);
    // Only an exact "1" sets the pulse. Confirm writes an empty text when it is off, so a stored
    // "0" comes back empty.
    m_bPulse = g_strEditText8 == "1";
    m_strCondition = Shown(g_strEditContent);
}

void ActionDialogModel::ClickKind(int k) {
    // Other numbers are ignored, so a click can never bring the group back to -1.
    if (k >= 0 && k <= 2) m_nKind = k;
}
void ActionDialogModel::ClickDelayBase(int k) {
    if (k >= 0 && k <= 2) m_nDelayBase = k;
}
void ActionDialogModel::ClickLimitBase(int k) {
    if (k >= 0 && k <= 2) m_nLimitBase = k;
}

// A pulse and a delay or limit exclude each other: both values go to "0" whether the pulse is
// being set or cleared, and ValueEdited drops the pulse. A caller that copies these zeros into the
// fields must not report them through ValueEdited, or the pulse just set is lost.
void ActionDialogModel::ClickPulse() {
    m_strDelay = "0";
    m_strLimit = "0";
    m_bPulse = !m_bPulse;
}

void ActionDialogModel::ValueEdited() { m_bPulse = false; }

DialogRefusal ActionDialogModel::Confirm() {
    std::string name, function, delay, limit, condition;
    // The checks stop at the first failure, so their order decides which control is named when
    // several texts are wrong.
    if (std::string m = CheckComponentText(m_strName, kNameChars, name); !m.empty()) return {m, IDC_NAME};
    if (std::string m = CheckComponentText(m_strFunction, kNameChars, function); !m.empty()) return {m, IDC_FUNCTION};
    if (std::string m = CheckComponentText(m_strDelay, kActionValueChars, delay); !m.empty()) return {m, IDC_DELAY};
    if (std::string m = CheckComponentText(m_strLimit, kActionValueChars, limit); !m.empty()) return {m, IDC_LIMIT};
    if (std::string m = CheckComponentText(m_strCondition, kConditionChars, condition); !m.empty())
        return {m, IDC_CONDITION};
    g_strEditName = name;
    g_strEditFunction = function;
    g_bEditShowName = m_bShowName;
    g_bEditShowFunction = m_bShowFunction;
    g_nEditParam8 = m_bNegated;
    // An unselected group writes nothing, so a stored code other than "0", "1" or "2" outlasts an
    // OK; the two bases below follow the same rule.
    if (m_nKind >= 0) g_strEditText5 = CodeOfButton(m_nKind);
    g_strEditText2 = delay;
    if (m_nDelayBase >= 0) g_strEditText6 = CodeOfButton(m_nDelayBase);
    g_strEditText4 = limit;
    if (m_nLimitBase >= 0) g_strEditText7 = CodeOfButton(m_nLimitBase);
    g_strEditText8 = m_bPulse ? "1" : "";
    g_strEditContent = condition;
    return {};
}
