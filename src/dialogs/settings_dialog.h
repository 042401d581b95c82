// The settings dialog: sheet format, frame and title-block choice, print settings, display
// options and the simulation speed of the active document; Save also writes config.cfg.
// Its controls carry their numeric ids as object names ("1000", "1081", ...).
#pragma once

#include <QDialog>
#include <map>

#include "editing/forms/settings_form.h"

class QAbstractButton;
class QLineEdit;
class QSlider;
class QWidget;
class CZentorvikView;

class CConfiguracion : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 130 };
    // Fills itself from the exchange globals and g_nSimSpeed, as the dialog opens.
    explicit CConfiguracion(QWidget* parent = nullptr);

    void accept() override;  // OK
    const CSettingsDialogState& State() const { return m_state; }

private:
    void OnInitDialog();
    void OnSave();
    void OnRestore();
    void OnOption(int id);
    void OnCheck(int id);
    void OnChangeField(QLineEdit* field);
    void OnSlider(int pos);
    // Number fields -> state. On the first field that holds no number or one out of its
    // range: its message, the focus to it, and false.
    bool ReadFields();
    void FillControls();  // state -> controls

    CSettingsDialogState m_state;
    std::map<int, QAbstractButton*> m_options;  // option buttons by id
    std::map<int, QAbstractButton*> m_checks;   // check boxes by id
    QLineEdit* m_editOffsetX;
    QLineEdit* m_editOffsetY;
    QLineEdit* m_editScale;
    QLineEdit* m_editLineWidth;
    QLineEdit* m_editHeight;
    QLineEdit* m_editWidth;
    QSlider* m_sliderSpeed;
};

// File > Settings of the view: runs the dialog over the view's document; OK (or a Save that
// wrote the file) applies the settings to the document and its window, Cancel leaves the
// document and the speed as they were. Not available while the view simulates. Answers
// whether the settings were applied.
bool OnFileSettings(CZentorvikView& view, QWidget* parent = nullptr);
