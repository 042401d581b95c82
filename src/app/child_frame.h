// The window of one document: a child window of the main frame's document area whose
// widget is the surface the document's view draws on. It owns the document and the view.
// Its close box runs the document's close command, which asks "¿Guardar cambios?" when the
// document is modified; the window goes only when the close command closes the document.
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

    // The document was closed: the view is no longer drawn, timed or asked anything.
    void Detach();
    bool IsDetached() const { return m_bDetached; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CZentorvikDoc> m_pDocument;
    std::unique_ptr<CZentorvikView> m_pView;
    SurfaceWidget* m_pSurface = nullptr;
    bool m_bDetached = false;
};

// Connects a new view to its document, its window and the main frame.
void AttachView(CZentorvikView& view, CZentorvikDoc& doc, WindowHost& window, FrameHost& frame);
