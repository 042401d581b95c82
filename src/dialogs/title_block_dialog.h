// The title-block dialog: the ten texts of the sheet's title block with, per row, whether
// it is shown and how its text is aligned. Its controls carry their numeric ids as object
// names ("1056", "1063", "1068", ...).
#pragma once

#include <QDialog>
#include <map>

#include "editing/forms/title_block_form.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QWidget;
class CZentorvikView;

class CCajetin : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 204 };
    // Fills itself from the exchange globals, as the dialog opens.
    explicit CCajetin(QWidget* parent = nullptr);

    // OK: refuses, with a message and the focus on the field, a text that the schematic file
    // cannot hold or that is longer than its field allows; else copies into the globals.
    void accept() override;

private:
    void OnInitDialog();
    void OnOption(int id);
    void FillOptions();

    CTitleBlockOptions m_options;
    QLineEdit* m_edit[kTitleTextCount];
    QCheckBox* m_check[kTitleRowCount];
    std::map<int, QAbstractButton*> m_optionButtons;
};

// Edit > Title block of the view: runs the dialog over the view's document; OK copies the
// values into the document (marking it modified when anything changed) and redraws the
// view. Answers whether the dialog ended with OK.
bool OnEditTitleBlock(CZentorvikView& view, QWidget* parent = nullptr);
