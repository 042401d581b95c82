#include "app/child_frame.h"

#include <QCloseEvent>

#include "app/main_frame.h"
#include "dialogs/picture_import.h"
#include "model/doc.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widget.h"

void AttachView(CZentorvikView& view, CZentorvikDoc& doc, WindowHost& window, FrameHost& frame) {
    view.SetDocument(&doc);
    view.SetWindow(&window);
    view.m_pMainFrame = &frame;
    view.m_pStatusBar = frame.GetStatusBar();
}

CChildFrame::CChildFrame(CMainFrame& frame, std::unique_ptr<CZentorvikDoc> doc)
    : m_pDocument(std::move(doc)), m_pView(std::make_unique<CZentorvikView>()) {
    setWindowTitle(platform::FromCp1252(m_pDocument->GetTitle()));
    m_pSurface = new SurfaceWidget(this);
    setWidget(m_pSurface);
    m_pSurface->SetClient(m_pView.get());
    AttachView(*m_pView, *m_pDocument, *m_pSurface, frame);
    // Zoom to the sheet measures the view's whole window, scroll bars included; copy puts a
    // picture of what the window shows on the clipboard.
    SurfaceWidget* surface = m_pSurface;
    m_pView->m_fnWindowRect = [surface] { return CRect{0, 0, surface->width(), surface->height()}; };
    m_pView->m_fnGrabWindowImage = [surface](PixelImage& out) {
        if (surface->Surface().isNull()) return false;
        out = picture_dialogs::PixelsOf(surface->Surface());
        return true;
    };
}

CChildFrame::~CChildFrame() {
    // The surface outlives this object by a moment (it is a child widget): detach the view
    // before it goes.
    m_pView->m_fnWindowRect = nullptr;
    m_pView->m_fnGrabWindowImage = nullptr;
    if (m_pSurface) m_pSurface->SetClient(nullptr);
    m_pView->SetWindow(nullptr);
}

void CChildFrame::Detach() {
    if (m_bDetached) return;
    m_bDetached = true;
    if (m_pSurface) {
        m_pSurface->KillTimer(1);
        m_pSurface->SetClient(nullptr);
    }
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // The window stays; the document's close command closes it when the document closes.
    event->ignore();
    if (!m_bDetached) DocFileClose(*m_pView);
}
