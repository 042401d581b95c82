// The text dialog: the text of a text element (at most 30 characters) and its font. The text
// tool opens it for a new text; a double click opens it for a placed one
// (g_bEditTextExisting 1). OK leaves the text in g_strNewText and g_strEditContent and the
// working font in the component edit buffer; Cancel writes nothing.
#pragma once

#include <QDialog>
#include <QFont>

#include "editing/forms/element_form.h"

class QLineEdit;

class CTexto : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 158, IDC_TEXT = 1040, IDC_FONT = 1042 };
    explicit CTexto(QWidget* parent = nullptr);

    void accept() override;  // OK
    // The working font as a Qt font, and a Qt font made the working font (as the font
    // button's OK does). False, with the working font unchanged and a message shown, when
    // the face name cannot be kept in a schematic.
    static QFont ChosenFont();
    static bool SetChosenFont(const QFont& font);

private:
    void OnFont();

    QLineEdit* m_editText;
    TextForm m_form;
};

// Runs the text dialog modally for a new text; answers IDOK or IDCANCEL. The application
// installs it as the text tool's dialog.
int RunTextDialog();
