#include "dialogs/numeric_dialog.h"

#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/dialog_util.h"
#include "model/library.h"
#include "platform/qt/qt_text.h"

CNumerico::CNumerico(QWidget* parent) : QDialog(parent) {
    const DirectionInput in = BuildDirectionInput(this, IDD, QStringLiteral("数值"), 1038, true);
    m_radioVertical = in.vertical;
    m_radioHorizontal = in.horizontal;
    m_editNumber = in.edit;
}

void CNumerico::accept() {
    g_bSymNumberVertical = m_radioHorizontal->isChecked() ? 0 : 1;
    g_strSymNumberInput = platform::ToCp1252(m_editNumber->text());
    QDialog::accept();
}
