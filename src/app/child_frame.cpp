#include "app/child_frame.h"

#include "app/main_frame.h"
#include "model/doc.h"
#include "model/view.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

void AttachView(CZentorvikView& view, CZentorvikDoc& doc, WindowHost& window, FrameHost& frame) {
    view.SetDocument(&doc);
    view.SetWindow(&window);
    view.m_pMainFrame = &frame;
    view.m_pStatusBar = frame.GetStatusBar();
    if (view.m_pStatusBar) {
        view.m_pStatusBar->SetPaneText(0, kAppTitle);
        view.m_pStatusBar->SetPaneText(1, "Edici\xF3n");
        view.m_pStatusBar->SetPaneText(2, "Stop");
    }
}

CChildFrame::CChildFrame(CMainFrame& frame, std::unique_ptr<CZentorvikDoc> doc)
    : m_pDocument(std::move(doc)), m_pView(std::make_unique<CZentorvikView>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::FromCp1252(m_pDocument->GetTitle()));
    m_pSurface = new SurfaceWidget(this);
    setWidget(m_pSurface);
    m_pSurface->SetClient(m_pView.get());
    AttachView(*m_pView, *m_pDocument, *m_pSurface, frame);
    m_pSurface->Invalidate(true);
}

CChildFrame::~CChildFrame() {
    // The surface outlives this object by a moment (it is a child widget): detach the view
    // before it goes.
    if (m_pSurface) m_pSurface->SetClient(nullptr);
    m_pView->SetWindow(nullptr);
}
