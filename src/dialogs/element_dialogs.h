// Property dialogs of the drawing elements and wires: the wire and shape dialog (colour, line
// size, and for wires designation and function), the text dialog of a placed text element and
// the picture dialog. Each reads the component edit buffer when it opens and writes it only
// on OK; the picture dialog also opens the chosen file in g_fileBitmap, from which the caller
// reads the picture.
#pragma once

#include <QDialog>

#include "editing/forms/element_form.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CEditar_Cable : public QDialog {
    Q_OBJECT
public:
    enum {
        IDD = 244,
        IDC_TITLE = 1055,
        IDC_NAME = 1043,
        IDC_SHOW_NAME = 1053,
        IDC_FUNCTION = 1044,
        IDC_SHOW_FUNCTION = 1054,
        IDC_COLOUR = 1133,
        IDC_SIZE1 = 1135,  // .. IDC_SIZE1 + 3
    };
    explicit CEditar_Cable(QWidget* parent = nullptr);
    void accept() override;  // OK

private:
    void OnColour();
    void OnSize(int k);
    void ShowSizes();

    WireShapeForm m_form;
    QLineEdit* m_editName;
    QLineEdit* m_editFunction;
    QCheckBox* m_checkName;
    QCheckBox* m_checkFunction;
    QRadioButton* m_size[4];
};

class CDibujo : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 223, IDC_NAME = 1099, IDC_BROWSE = 1100 };
    explicit CDibujo(QWidget* parent = nullptr);
    void accept() override;  // OK
    void reject() override;  // Cancel: a file opened meanwhile is closed unread

private:
    void OnBrowse();

    PictureForm m_form;
    QLineEdit* m_editName;
};

// The dialogs for the double click, run modally without a parent: 1 on OK, 0 on Cancel.
// The wire and shape dialog for the element of g_nEditType (colour in g_nEditVariant, line
// size in g_nEditLineSize; designation, function and their flags for wires).
int RunWireShapeDialog();
// The text dialog for a placed text element: its text in g_strEditContent, its font in the
// buffer fields of the text element. Sets g_bEditTextExisting, which the dialog clears.
int RunTextElementDialog();
// The picture dialog: the path in g_strEditContent; after OK the chosen file is open in
// g_fileBitmap (closed, and nothing open, when OK came without choosing one).
int RunPictureDialog();
