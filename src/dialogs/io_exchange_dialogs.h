// The dialogs of the I/O exchange blocks, CEditar_IN for the input block and CEditar_OUT for
// the output block, over the model of editing/forms/io_exchange_forms.h. Each control's object
// name is its control id; the address labels follow the byte field as it is typed.
#pragma once

#include <QDialog>
#include <array>

#include "editing/forms/io_exchange_forms.h"

class QCheckBox;
class QLineEdit;

class IoExchangeDialog : public QDialog {
    Q_OBJECT
public:
    void accept() override;

protected:
    IoExchangeDialog(bool output, int idd);

private:
    void ToControls();
    void FromControls();
    void OnByteEdited();
    IoExchangeDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    QLineEdit* m_editByte;
    std::array<QLineEdit*, 8> m_editBitName{};
    std::array<QLineEdit*, 8> m_editLabel{};
};

class CEditar_IN : public IoExchangeDialog {
    Q_OBJECT
public:
    enum { IDD = 241 };
    CEditar_IN() : IoExchangeDialog(false, IDD) {}
};

class CEditar_OUT : public IoExchangeDialog {
    Q_OBJECT
public:
    enum { IDD = 242 };
    CEditar_OUT() : IoExchangeDialog(true, IDD) {}
};

int RunIoExchangeInDialog();
int RunIoExchangeOutDialog();

// Installs the two dialogs as the dispatch's hooks.
void InstallIoExchangeDialogs();
