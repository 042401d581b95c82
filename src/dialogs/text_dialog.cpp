/*
 * Edits the string and font of a text element. The constructor loads a form and shows its text,
 * and accept() hands the edited text back to that form. The font takes another path: a choice in
 * the font dialog goes into g_lfTextWork at once, before OK is pressed here.
 */
#include "dialogs/text_dialog.h"

#include <algorithm>
#include <cmath>

#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "model/globals.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

const char* const kMsgBadFace = "El nombre de la fuente no se puede guardar en el archivo";

}  // namespace

CTexto::CTexto(QWidget* parent) : QDialog(parent), m_editText(new QLineEdit) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("文本"));
    m_editText->setObjectName(QString::number(IDC_TEXT));
    m_editText->setMaxLength(static_cast<int>(kTextElementMax));
    m_editText->setMinimumWidth(260);
    auto* font = MakeButton(QStringLiteral("字体"), IDC_FONT, this);
    connect(font, &QPushButton::clicked, this, &CTexto::OnFont);

    auto* top = new QVBoxLayout(this);
    top->addWidget(m_editText);
    top->addWidget(font);
    top->addLayout(MakeOkCancelRow(this));

    // The initialisation: the text of an existing element and its font, or an empty text.
    m_form.Load();
    m_editText->setText(platform::FromCp1252(m_form.text));
}

QFont CTexto::ChosenFont() {
    const CFontSpec& w = g_lfTextWork;
    QFont f;
    f.setFamily(platform::FromCp1252(w.face.view()));
    // Heights are character heights (negative) or cell heights at 96 dots per inch.
    const long long h = w.height < 0 ? -static_cast<long long>(w.height) : w.height;
    // Heights -16 and 16 both give 16 pixels, and 0 keeps Qt's default size. Widening before the
    // negation keeps the lowest int from overflowing.
    if (h > 0) f.setPixelSize(static_cast<int>(std::clamp(h, 1LL, 8192LL)));
    if (w.weight > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp(w.weight, 1, 1000)));
    f.setItalic(w.italic);
    f.setUnderline(w.underline);
    f.setStrikeOut(w.strikeOut);
    return f;
}

bool CTexto::SetChosenFont(const QFont& font) {
    std::string face;
    const std::string family = font.family().toStdString();
    // Both checks run before the working font is touched, so a refused face leaves all its fields
    // as they were.
    if (family.find_first_of("#*$") != std::string::npos || !cp1252::FromUtf8(family, face)) {
        msgbox::Show(kMsgBadFace, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // What the font dialog sets; the fields it does not offer keep their values.
    CFontSpec& w = g_lfTextWork;
    // Qt reports a pixel size of -1 for a font sized in points, so points are converted: 12 points
    // give 16 pixels, stored as -16.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    w.height = pixels > 0 ? -static_cast<int>(std::lround(std::min(pixels, 8192.0))) : 0;
    w.weight = font.weight();
    w.italic = font.italic();
    w.underline = font.underline();
    w.strikeOut = font.strikeOut();
    w.face = face;
    return true;
}

void CTexto::OnFont() {
    QFontDialog dialog(ChosenFont(), nullptr);
    dialog.setObjectName(QStringLiteral("font"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted) SetChosenFont(dialog.selectedFont());
}

void CTexto::accept() {
    // A non-empty answer is the reason for refusal; returning before QDialog::accept() keeps the
    // dialog open with the text still there.
    const std::string message = m_form.Store(m_editText->text().toStdString());
    if (!message.empty()) {
        msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
        m_editText->setFocus();
        return;
    }
    QDialog::accept();
}

int RunTextDialog() {
    CTexto dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
