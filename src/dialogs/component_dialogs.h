// The property dialogs of the components, built in code over the models of
// editing/forms/component_forms.h. Each control's object name is its control id. A dialog reads
// its controls into the model before any click rule rewrites them, and OK takes them in,
// checks the texts (a refused text keeps the dialog open with a message) and writes the
// component edit buffer; Cancel leaves the buffer alone.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "editing/forms/component_forms.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Designation, function text and label rows with their visible check boxes.
class ComponentFieldsDialog : public QDialog {
    Q_OBJECT
public:
    void accept() override;  // OK

protected:
    ComponentFieldsDialog(int idd, const QString& title, ComponentFieldsModel& model);
    // Builds the common controls; extra widgets go beside the designation rows (right column).
    void BuildCommon(QWidget* extra);
    void ToControls();
    void FromControls();
    virtual void ExtraToControls() {}

    ComponentFieldsModel& m_model;
    QLineEdit* m_editDescription = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editFunction = nullptr;
    QCheckBox* m_checkName = nullptr;
    QCheckBox* m_checkFunction = nullptr;
    std::array<QLineEdit*, 9> m_editLabel{};
    std::array<QCheckBox*, 9> m_checkLabel{};
};

// The generic component dialog (195).
class CEditar : public ComponentFieldsDialog {
    Q_OBJECT
public:
    enum { IDD = 195 };
    explicit CEditar();

private:
    GenericDialogModel m_data;
};

// The contact and gate-size dialog (224).
class CEditar_NA_NC : public ComponentFieldsDialog {
    Q_OBJECT
public:
    enum { IDD = 224, IDC_LIST = 1102 };
    explicit CEditar_NA_NC();

private:
    void OnChoice();
    ContactGateDialogModel m_data;
    QListWidget* m_list;
};

// The sensor dialog (210).
class CEditar1 : public ComponentFieldsDialog {
    Q_OBJECT
public:
    enum { IDD = 210 };
    explicit CEditar1();

private:
    void Click(void (SensorDialogModel::*rule)());
    void ExtraToControls() override;
    SensorDialogModel m_data;
    QRadioButton* m_radio2;
    QRadioButton* m_radio3;
    QRadioButton* m_radioPnp;
    QRadioButton* m_radioNpn;
    QCheckBox* m_checkLateral;
};

// The timer dialogs: one time (209), or ON and OFF times (243).
class CTemporiza : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 209 };
    explicit CTemporiza(bool pulse = false);
    void accept() override;

private:
    void ToControls();
    void FromControls();
    TimerDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    QLineEdit* m_editLabel1;
    QLineEdit* m_editLabel2;
    QCheckBox* m_checkLabel1;
    QCheckBox* m_checkLabel2;
    QLineEdit* m_editTime[2] = {};
    QRadioButton* m_radio[2][4] = {};
};

class CTemporiza1 : public CTemporiza {
    Q_OBJECT
public:
    enum { IDD = 243 };
    CTemporiza1() : CTemporiza(true) {}
};

// The pilot-light dialog (208).
class CPilotos : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 208 };
    CPilotos();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    PilotLightDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 8> m_editLabel{};
    std::array<QCheckBox*, 8> m_checkLabel{};
    std::array<QRadioButton*, 5> m_radioColour{};
};

// The counter dialog (236).
class CEditar_contador : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 236 };
    CEditar_contador();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    CounterDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 5> m_editLabel{};
    std::array<QCheckBox*, 5> m_checkLabel{};
    QLineEdit* m_editLimit1;
    QLineEdit* m_editLimit2;
};

// The time-switch dialog (237).
class CInterruptor_horario : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 237 };
    CInterruptor_horario();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    void OnTimeEdited(TimeSwitchDialogModel::Field f);
    TimeSwitchDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    QLineEdit* m_editLabel1;
    QLineEdit* m_editLabel2;
    QCheckBox* m_checkLabel1;
    QCheckBox* m_checkLabel2;
    QLineEdit* m_editTime[4] = {};
    QCheckBox* m_checkOnInactive;
    QCheckBox* m_checkOffInactive;
    std::array<QCheckBox*, 7> m_checkDay{};
};

// Each runs its dialog modally on the component edit buffer; IDOK or IDCANCEL.
int RunGenericDialog();
int RunContactGateDialog();
int RunSensorDialog();
int RunTimerDialog();
int RunPulseTimerDialog();
int RunPilotLightDialog();
int RunCounterDialog();
int RunTimeSwitchDialog();

// Installs the dialogs above as the double-click dispatch's hooks.
void InstallComponentDialogs();
