#include "dialogs/text_dialog.h"

#include <cmath>
#include <cstdio>

#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "model/globals.h"
#include "model/title_block_dialog_model.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

std::string TwoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v < 0 ? 0 : (v > 99 ? 99 : v));
    return buf;
}

}  // namespace

CTexto::CTexto(QWidget* parent) : QDialog(parent), m_editText(new QLineEdit), m_font(QStringLiteral("Arial"), 10) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("文本"));
    m_editText->setObjectName(QString::number(IDC_TEXT));
    m_editText->setMaxLength(30);
    m_editText->setMinimumWidth(260);
    auto* font = MakeButton(QStringLiteral("字体..."), IDC_FONT, this);
    connect(font, &QPushButton::clicked, this, &CTexto::OnFont);

    auto* top = new QVBoxLayout(this);
    top->addWidget(m_editText);
    top->addWidget(font);
    top->addLayout(MakeOkCancelRow(this));
}

void CTexto::OnFont() {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, m_font, this);
    if (ok) m_font = f;
}

void CTexto::accept() {
    std::string text;
    const std::string message = CheckFileText(m_editText->text().toStdString(), 30, text);
    if (!message.empty()) {
        msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
        m_editText->setFocus();
        return;
    }
    g_strNewText = text;
    StoreTextFont(m_font);
    QDialog::accept();
}

void StoreTextFont(const QFont& font) {
    // Point sizes become character heights at 96 dots per inch, as a logical font holds them.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    g_nEditNet1 = -static_cast<int>(std::lround(points * 96.0 / 72.0));
    g_nEditOrientation = 0;
    g_nEditLineSize = 0;
    g_bEditShowName = 0;
    g_bEditShowFunction = font.weight();  // 100..900, as the old weights
    g_strEditText1 = TwoDigits(font.italic() ? 1 : 0);
    g_strEditText2 = TwoDigits(font.underline() ? 1 : 0);
    g_strEditText3 = TwoDigits(font.strikeOut() ? 1 : 0);
    g_strEditText4 = TwoDigits(0);  // character set
    g_strEditText5 = TwoDigits(0);  // output precision
    g_strEditText6 = TwoDigits(0);  // clip precision
    g_strEditText7 = TwoDigits(0);  // quality
    g_strEditText8 = TwoDigits(0);  // pitch and family
    std::string face;
    if (!cp1252::FromUtf8(font.family().toStdString(), face)) face = "Arial";
    g_strEditText9 = face;
}

int RunTextDialog() {
    CTexto dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
