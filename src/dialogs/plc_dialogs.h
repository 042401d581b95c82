// The PLC module dialog (272) of the digital input and output modules, the CPU and the I/O
// supply blocks, over the model of editing/forms/plc_forms.h. Each control's object name is its
// control id; the network controls show for the CPU only.
#pragma once

#include <QDialog>
#include <array>

#include "editing/forms/plc_forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CEDITAR_PLC : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 272 };
    CEDITAR_PLC();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    PlcModuleDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 3> m_editText{};
    std::array<QCheckBox*, 3> m_checkText{};
    std::array<QRadioButton*, 2> m_radioCurrent{};
    QGroupBox* m_groupNetwork;
    QLabel* m_labelAddress;
    std::array<QLineEdit*, 4> m_editAddress{};
    QCheckBox* m_checkConnect;
    QGroupBox* m_groupDirection;
    std::array<QRadioButton*, 2> m_radioInput{};
    std::array<QRadioButton*, 2> m_radioOutput{};
};

int RunPlcModuleDialog();

// Installs the dialog as the dispatch's hook.
void InstallPlcDialogs();
