// The window of one document: a child window of the main frame's document area whose
// widget is the surface the document's view draws on. It owns the document and the view.
#pragma once

#include <QMdiSubWindow>
#include <memory>

class CMainFrame;
class CZentorvikDoc;
class CZentorvikView;
class FrameHost;
class SurfaceWidget;
class WindowHost;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CMainFrame& frame, std::unique_ptr<CZentorvikDoc> doc);
    ~CChildFrame() override;

    CZentorvikDoc& Document() const { return *m_pDocument; }
    CZentorvikView& View() const { return *m_pView; }
    SurfaceWidget* Surface() const { return m_pSurface; }

private:
    std::unique_ptr<CZentorvikDoc> m_pDocument;
    std::unique_ptr<CZentorvikView> m_pView;
    SurfaceWidget* m_pSurface = nullptr;
};

// Connects a new view to its document, its window and the main frame, and writes the start
// texts of the status panes: "Zentorvik", "Edición", "Stop".
void AttachView(CZentorvikView& view, CZentorvikDoc& doc, WindowHost& window, FrameHost& frame);
