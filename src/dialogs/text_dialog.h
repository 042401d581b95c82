// The text dialog of the text tool: the text of the next text element (at most 30 characters)
// and its font. OK leaves the text in g_strNewText and the font in the component edit buffer.
#pragma once

#include <QDialog>
#include <QFont>

class QLineEdit;

class CTexto : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 158, IDC_TEXT = 1040, IDC_FONT = 1042 };
    explicit CTexto(QWidget* parent = nullptr);

    void accept() override;  // OK
    // The font the font button chose (the default text font until then).
    const QFont& ChosenFont() const { return m_font; }
    void SetChosenFont(const QFont& font) { m_font = font; }

private:
    void OnFont();

    QLineEdit* m_editText;
    QFont m_font;
};

// Runs the text dialog modally; answers IDOK or IDCANCEL. The application installs it as the
// text tool's dialog.
int RunTextDialog();

// Writes a font into the edit buffer as the text element stores it: height (a negative
// character height in pixels at 96 dots per inch), width, escapement, orientation, weight,
// then italic, underline, strike-out, character set, precisions, quality and pitch as
// two-digit texts, and the face name.
void StoreTextFont(const QFont& font);
