/*
 * Builds the symbol editor's text input with a shared helper and writes two globals on OK.
 */
#include "dialogs/symbol_text_dialog.h"

#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/dialog_util.h"
#include "model/library.h"
#include "platform/qt/qt_text.h"

CSim_Texto::CSim_Texto(QWidget* parent) : QDialog(parent) {
    const DirectionInput in = BuildDirectionInput(this, IDD, QStringLiteral("文本"), 1040, false);
    m_radioVertical = in.vertical;
    m_radioHorizontal = in.horizontal;
    m_editText = in.edit;
}

void CSim_Texto::accept() {
    // With neither button checked the flag becomes 1, the vertical direction.
    g_bSymTextVertical = m_radioHorizontal->isChecked() ? 0 : 1;
    g_strSymTextInput = platform::ToCp1252(m_editText->text());
    QDialog::accept();
}
