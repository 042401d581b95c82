// The dialogs of the drives with control terminals and of the controlled soft starters, over
// the models of editing/forms/drive_forms.h, and the live speed panels over editing/forms/drive_panel_form.h.
// Each control's object name is its control id.
#pragma once

#include <QDialog>
#include <QSlider>
#include <array>
#include <vector>

#include "editing/forms/drive_forms.h"
#include "editing/forms/drive_panel_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The a.c. drive with control terminals (211).
class CEditar_var1 : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 211 };
    CEditar_var1();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    AcDriveDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 13> m_editLabel{};
    std::array<QCheckBox*, 13> m_checkLabel{};
    std::array<QRadioButton*, 4> m_radioSpeed{};
    std::array<QRadioButton*, 2> m_radioControl{};
    std::array<QRadioButton*, 2> m_radioInjection{};
    QCheckBox* m_checkAnalog;
    std::array<QLineEdit*, AcDriveDialogModel::kFieldCount> m_editNumber{};
};

// The d.c. drive with control terminals (221).
class CEditar_var2 : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 221 };
    CEditar_var2();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    DcDriveDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 7> m_editLabel{};
    std::array<QCheckBox*, 7> m_checkLabel{};
    QCheckBox* m_checkAnalog;
    std::array<QLineEdit*, DcDriveDialogModel::kFieldCount> m_editNumber{};
};

// The controlled soft starters' ramp dialog (273).
class CARR_ELE : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 273 };
    CARR_ELE();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    SoftStarterDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 4> m_editLabel{};
    std::array<QCheckBox*, 4> m_checkLabel{};
    std::array<QLineEdit*, SoftStarterDialogModel::kFieldCount> m_editNumber{};
};

// The live panel's slider, with its tick marks on both sides where DrivePanelTicks puts them for
// its range (the style's own marks would be counted from the minimum).
class DrivePanelSlider : public QSlider {
    Q_OBJECT
public:
    explicit DrivePanelSlider(QWidget* parent = nullptr);
    std::vector<int> Ticks() const;
    // The x of the handle's middle when the slider is at `value`: where that value's mark goes.
    int TickX(int value) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A live speed panel: modeless, without a parent, deleted when it closes. Its slider follows
// every way of moving it (keys, page, drag) and the value goes into its drive only.
class DrivePanelWindow : public QDialog {
    Q_OBJECT
public:
    enum { IDC_SLIDER = 1081, IDC_VALUE = 1091, IDC_NAME = 1043 };
    DrivePanelWindow(DrivePanelKind kind, const DrivePanelState& state);
    DrivePanelKind Kind() const { return m_kind; }
    unsigned Serial() const { return m_serial; }
    // Closes the window for the panel's side (Stop, another panel, the view's going).
    void CloseForPanel();

private:
    void OnMoved(int position);
    DrivePanelKind m_kind;
    unsigned m_serial;
    bool m_bClosing = false;
    DrivePanelSlider* m_slider;
    QLineEdit* m_editValue;
};

// The a.c. panel (220) and the d.c. panel (222).
class CVar_con1 : public DrivePanelWindow {
    Q_OBJECT
public:
    enum { IDD = 220 };
    explicit CVar_con1(const DrivePanelState& state) : DrivePanelWindow(DrivePanelKind::Ac, state) {}
};
class Cvar_con2 : public DrivePanelWindow {
    Q_OBJECT
public:
    enum { IDD = 222 };
    explicit Cvar_con2(const DrivePanelState& state) : DrivePanelWindow(DrivePanelKind::Dc, state) {}
};

// The open panel window of a kind, or null.
DrivePanelWindow* DrivePanelWindowOf(DrivePanelKind kind);

int RunAcDriveDialog();
int RunDcDriveDialog();
int RunSoftStarterDialog();

// Installs the three dialogs as the dispatch's hooks and the panels' windows.
void InstallDriveDialogs();
