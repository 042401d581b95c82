// The pneumatic component dialog (271), built in code over the model of
// editing/forms/pneumatic_form.h. Each control's object name is its control id; the model says
// which controls the type shows and what its labels read. Every click reads the controls into
// the model before its rule rewrites them, so typing is never lost; OK checks the shown fields
// (a refused one keeps the dialog open with a message) and writes the component edit buffer;
// Cancel leaves the buffer alone.
#pragma once

#include <QDialog>
#include <array>
#include <utility>
#include <vector>

#include "editing/forms/pneumatic_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CEditar_Neuma : public QDialog {
    Q_OBJECT
public:
    enum { IDD = PneumaticDialogModel::IDD };
    CEditar_Neuma();
    void accept() override;

private:
    using M = PneumaticDialogModel;
    void ToControls();
    void FromControls();
    // A click rule of the model, run between reading and rewriting the controls.
    template <class Rule>
    void Click(Rule rule);
    // Registers a control whose visibility and, for labels, text the model decides.
    template <class W>
    W* Track(W* w, int id);

    M m_data;
    std::vector<std::pair<QWidget*, int>> m_tracked;
    std::vector<std::pair<QLabel*, int>> m_labels;
    QLineEdit* m_editTitle = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editFunction = nullptr;
    QCheckBox* m_checkName = nullptr;
    QCheckBox* m_checkFunction = nullptr;
    std::array<QLineEdit*, 2> m_editSpeed{};
    std::array<QCheckBox*, 2> m_checkRegulator{};
    QLineEdit* m_editDrive = nullptr;
    QLineEdit* m_editMotor = nullptr;
    QRadioButton* m_radioDrive = nullptr;
    QRadioButton* m_radioMotor = nullptr;
    std::array<QLineEdit*, 7> m_editSensor{};
    std::array<QCheckBox*, 7> m_checkSensor{};
    std::array<QLineEdit*, 5> m_editPosition{};
    std::array<QRadioButton*, 6> m_radioKind{};
    std::array<QRadioButton*, 3> m_radioStart{};
    std::array<QRadioButton*, 10> m_radioValve{};
    QLineEdit* m_editCoilA = nullptr;
    QLineEdit* m_editCoilB = nullptr;
};

// Runs the dialog modally on the component edit buffer: IDOK (1) for OK, IDCANCEL otherwise.
int RunPneumaticDialog();
// Installs it as the double-click dispatch's hook.
void InstallPneumaticDialog();
