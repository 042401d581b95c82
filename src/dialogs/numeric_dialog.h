// The terminal-number input of the symbol editor: a number of up to three characters and
// its direction. OK leaves them in g_strSymNumberInput and g_bSymNumberVertical.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

class CNumerico : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 155 };
    explicit CNumerico(QWidget* parent = nullptr);

    void accept() override;  // OK

private:
    QRadioButton* m_radioVertical;    // 1036
    QRadioButton* m_radioHorizontal;  // 1037
    QLineEdit* m_editNumber;          // 1038
};
