// The text input of the symbol editor: a text of up to three characters and its direction.
// OK leaves them in g_strSymTextInput and g_bSymTextVertical.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

class CSim_Texto : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 157 };
    explicit CSim_Texto(QWidget* parent = nullptr);

    void accept() override;  // OK

private:
    QRadioButton* m_radioVertical;    // 1036
    QRadioButton* m_radioHorizontal;  // 1037
    QLineEdit* m_editText;            // 1040
};
