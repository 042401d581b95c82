// The GRAFCET property dialogs, built in code over the models of editing/forms/grafcet_forms.h.
// Each control's object name is its control id. A dialog reads its controls into the model
// before a click rule rewrites them; OK checks the texts (a refused text keeps the dialog open
// with a message) and writes the component edit buffer; Cancel leaves the buffer alone.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>

#include "editing/forms/grafcet_forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The transition dialog (240): name, function text, receptivity with its operator buttons,
// and a preview of the receptivity as the sheet shows it, negated operands under a bar.
class CTRANSICION_GRAFCET : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 240 };
    CTRANSICION_GRAFCET();
    void accept() override;

    // The two preview lines (the bar line and the text line).
    QString PreviewBar() const;
    QString PreviewText() const;

private:
    void ToControls();
    void FromControls();
    void OnOperator(int id);
    void OnReceptivityEdited();

    TransitionDialogModel m_data;
    QLineEdit* m_editDescription = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editFunction = nullptr;
    QCheckBox* m_checkName = nullptr;
    QCheckBox* m_checkFunction = nullptr;
    QLineEdit* m_editReceptivity = nullptr;
    QLabel* m_previewBar = nullptr;
    QLabel* m_previewText = nullptr;
};

// The action dialog (234): name, function text, kind, delay and limit with their bases, the
// pulse form and the condition with its negation.
class CACCION_GRAFCET : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 234 };
    CACCION_GRAFCET();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    void Click(void (ActionDialogModel::*rule)(int), int k);

    ActionDialogModel m_data;
    QLineEdit* m_editDescription = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editFunction = nullptr;
    QCheckBox* m_checkName = nullptr;
    QCheckBox* m_checkFunction = nullptr;
    QLineEdit* m_editDelay = nullptr;
    QLineEdit* m_editLimit = nullptr;
    QLineEdit* m_editCondition = nullptr;
    QCheckBox* m_checkNegated = nullptr;
    QRadioButton* m_radioPulse = nullptr;
    std::array<QRadioButton*, 3> m_radioKind{};
    std::array<QRadioButton*, 3> m_radioDelayBase{};
    std::array<QRadioButton*, 3> m_radioLimitBase{};
};

// Run the dialogs modally on the component edit buffer: IDOK (1) for OK, IDCANCEL otherwise.
int RunTransitionDialog();
int RunActionDialog();
// Installs both as the double-click dispatch's hooks.
void InstallGrafcetDialogs();
