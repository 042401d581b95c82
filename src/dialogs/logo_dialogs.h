// The module dialog (264) of the LOGO! and S7-1200 modules, over the model of
// editing/forms/logo_forms.h. Each control's object name is its control id; the drawn-symbol radio
// shows for the LOGO! module only.
#pragma once

#include <QDialog>
#include <array>

#include "editing/forms/logo_forms.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CEditar_Logo : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 264 };
    CEditar_Logo();
    void accept() override;

private:
    void ToControls();
    void FromControls();
    LogoModuleDialogModel m_data;
    QLineEdit* m_editDescription;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    std::array<QLineEdit*, 4> m_editAddress{};
    QCheckBox* m_checkConnect;
    std::array<QRadioButton*, 2> m_radioInput{};
    std::array<QRadioButton*, 2> m_radioOutput{};
    std::array<QRadioButton*, 4> m_radioStyle{};  // picture styles 0..3
};

int RunLogoModuleDialog();

// Installs the dialog as the dispatch's hook.
void InstallLogoDialog();
