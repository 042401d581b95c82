/*
 * Fills the module dialog's model from the component edit buffer and writes it back on
 * confirmation. Open reduces the stored values to radio positions, the click methods accept just
 * the values their set offers, and Confirm converts the texts and the address into locals before
 * it assigns the first global. Open must run first, since it decides whether style 0 can be
 * chosen.
 */
#include "editing/forms/logo_forms.h"

#include "editing/forms/edit_buffer.h"
#include "editing/forms/plc_forms.h"
#include "model/globals.h"
#include "model/types.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

bool IsDirection(int dir) { return dir == 0 || dir == 1; }

}  // namespace

int LogoModuleDialogModel::StyleRadioId(int style) {
    // Indexed by style, not by id order: style 2 is id 1142 and style 3 is id 1141, so the id
    // cannot be computed by adding the style to the first one.
    static const int kIds[4] = {IDC_STYLE_SYMBOL, IDC_STYLE_PHOTO, IDC_STYLE_MONO, IDC_STYLE_GREY};
    return style >= 0 && style <= 3 ? kIds[style] : 0;
}

void LogoModuleDialogModel::Open() {
    const bool logo = g_nEditType == CT_PLC_LOGO;
    m_strDescription = logo ? "Logo" : (g_nEditType == CT_PLC_S7_1200 ? "S7-1200" : "");
    // The S7-1200 module has no drawn symbol: its style 0 shows no choice.
    m_bSymbolShown = logo;
    const int v = g_nEditVariant;
    // A stored 0 on a module other than the LOGO! gives -1, and Confirm then leaves that 0 in the
    // buffer.
    m_nStyle = (v >= 1 && v <= 3) || (v == 0 && logo) ? v : -1;
    m_strName = Shown(g_strEditName);
    m_strFunction = Shown(g_strEditFunction);
    m_bShowName = Flag(g_bEditShowName);
    m_bShowFunction = Flag(g_bEditShowFunction);
    m_strAddress = ShownPlcAddress(g_strEditContent);
    m_bConnect = Flag(g_nEditLineSize);
    // Any nonzero direction counts as 1, so confirming turns a stored 5 into 1.
    m_nInputDirection = g_nEditParam7 == 0 ? 0 : 1;
    m_nOutputDirection = g_nEditParam8 == 0 ? 0 : 1;
}

void LogoModuleDialogModel::ClickStyle(int style) {
    if ((style >= 1 && style <= 3) || (style == 0 && m_bSymbolShown)) m_nStyle = style;
}
void LogoModuleDialogModel::ClickInputDirection(int dir) {
    if (IsDirection(dir)) m_nInputDirection = dir;
}
void LogoModuleDialogModel::ClickOutputDirection(int dir) {
    if (IsDirection(dir)) m_nOutputDirection = dir;
}

DialogRefusal LogoModuleDialogModel::Confirm() {
    std::string name, function, address;
    if (std::string m = CheckComponentText(m_strName, kModuleTextChars, name); !m.empty()) return {std::move(m), 1043};
    if (std::string m = CheckComponentText(m_strFunction, kModuleTextChars, function); !m.empty())
        return {std::move(m), 1044};
    if (DialogRefusal r = CheckPlcAddress(m_strAddress, IDC_ADDRESS1, address)) return r;

    g_strEditName = name;
    g_strEditFunction = function;
    g_bEditShowName = Flag(m_bShowName);
    g_bEditShowFunction = Flag(m_bShowFunction);
    // Without a chosen style the module keeps its own.
    if (m_nStyle >= 0 && m_nStyle <= 3) g_nEditVariant = m_nStyle;
    g_strEditContent = address;
    g_nEditLineSize = Flag(m_bConnect);
    if (IsDirection(m_nInputDirection)) g_nEditParam7 = m_nInputDirection;
    if (IsDirection(m_nOutputDirection)) g_nEditParam8 = m_nOutputDirection;
    return {};
}
