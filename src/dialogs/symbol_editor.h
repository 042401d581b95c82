// The symbol editor: draws one symbol in two states, OFF and ON, from lines, ellipses, arcs,
// fills, terminal numbers and short texts. The drawing lives in the editor's module globals
// (model/library.h) and is stored nowhere. The drawing surface is an image painted through
// the device context; controls carry their numeric ids as object names.
#pragma once

#include <QDialog>
#include <QImage>

#include "model/library.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class CSimbolo;

// An up-down control: two arrow buttons stepping a position within a range.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    UpDownControl(int lower, int upper, int pos, QWidget* parent = nullptr);
    int Pos() const { return m_nPos; }
    void Step(int delta);

signals:
    void PositionChanged(int pos);

private:
    int m_nLower, m_nUpper, m_nPos;
};

// The editor's drawing surface. Widget point (0, 0) is the editor's dialog position
// (kSurfaceLeft, kSurfaceTop).
class SymbolCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSurfaceLeft = kSymOriginX - 10;
    static constexpr int kSurfaceTop = kSymOriginY - 10;

    explicit SymbolCanvas(CSimbolo* owner);
    const QImage& Image() const { return m_image; }
    QImage& Image() { return m_image; }
    // Sizes the surface for the editor's drawing area.
    void Resize(int dialogRight, int dialogBottom);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    CPoint DialogPoint(const QMouseEvent* e) const;
    CSimbolo* m_pOwner;
    QImage m_image;
};

class CSimbolo : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 133 };
    explicit CSimbolo(QWidget* parent = nullptr);

    CSymbolEditor& Editor() { return m_editor; }
    SymbolCanvas* Canvas() const { return m_pCanvas; }

    // Pointer events in dialog positions (the surface forwards its own).
    void OnLButtonDown(CPoint p);
    void OnLButtonUp(CPoint p);
    void OnRButtonDown();
    void OnMouseMove(CPoint p, bool leftDown);

    // Paints the whole surface again.
    void Repaint();

private:
    void OnInitDialog();
    void FillControls();
    void OnToolButton(int tool);
    void OnNumberTool();
    void OnTextTool();
    void OnSnap();
    void OnSymbolOff();
    void OnSymbolOn();
    void OnOnEqualsOff();
    void OnChangeField(QLineEdit* field, bool (CSymbolEditor::*set)(int), int lower, int upper);
    void OnUpDown(int which, int pos);
    void UpdateCursor();

    CSymbolEditor m_editor;
    SymbolCanvas* m_pCanvas;
    QLineEdit* m_editHeight;
    QLineEdit* m_editWidth;
    QLineEdit* m_editZoom;
    UpDownControl* m_spinHeight;
    UpDownControl* m_spinWidth;
    UpDownControl* m_spinZoom;
    QCheckBox* m_checkSnap;
    QLineEdit* m_editPosition;
    QLineEdit* m_editLibrary;
    QLineEdit* m_editSymbol;
    QLineEdit* m_editCounters;
    QRadioButton* m_radioOff;
    QRadioButton* m_radioOn;
};
