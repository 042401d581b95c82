// Pieces the dialogs share: buttons addressed by their control id, the OK/Cancel row, and the
// small direction-and-text input of the symbol editor.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// A push button whose object name is its control id; it is not a default button.
QPushButton* MakeButton(const QString& text, int id, QWidget* parent);

// The OK (id 1, default) and Cancel (id 2) buttons, right-aligned in a row; OK runs the
// dialog's accept(), Cancel its reject().
QHBoxLayout* MakeOkCancelRow(QDialog* dialog);

// The editor's two small inputs: a caption, a "方向" group of the vertical (1036) and
// horizontal (1037) options, one text field of up to three characters, and OK/Cancel.
struct DirectionInput {
    QRadioButton* vertical;
    QRadioButton* horizontal;
    QLineEdit* edit;
};
DirectionInput BuildDirectionInput(QDialog* dialog, int dialogId, const QString& title, int editId,
                                   bool verticalChecked);
