// The application's main window: a multiple-document area holding one child window per
// schematic, and the three-pane status bar the views write.
#pragma once

#include <QMainWindow>

#include "platform/window.h"

class QMdiArea;
class QtStatusBar;
class CChildFrame;

class CMainFrame : public QMainWindow, public FrameHost {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    StatusBar* GetStatusBar() override;
    QtStatusBar* StatusBarWidget() const { return m_barStatus; }
    QMdiArea* MdiArea() const { return m_pMdiArea; }

    // Opens a new, empty document in its own child window ("Zentor1", "Zentor2", ...).
    CChildFrame* NewDocument();
    // The active document window, or the most recent one when none is active.
    CChildFrame* ActiveChild() const;

private:
    QMdiArea* m_pMdiArea = nullptr;
    QtStatusBar* m_barStatus = nullptr;
    int m_nNewDocuments = 0;  // running number of the titles of new documents
};
