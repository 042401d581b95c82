#include "app/main_frame.h"

#include <QMdiArea>

#include "app/child_frame.h"
#include "model/doc.h"
#include "platform/qt/qt_status_bar.h"
#include "platform/services.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdiArea);
    m_barStatus = new QtStatusBar(this);
    setStatusBar(m_barStatus);
    resize(1024, 720);
}

CMainFrame::~CMainFrame() {
    // The document windows go first: their views still reach the status bar.
    for (QMdiSubWindow* w : m_pMdiArea->subWindowList()) delete w;
}

StatusBar* CMainFrame::GetStatusBar() { return m_barStatus; }

CChildFrame* CMainFrame::NewDocument() {
    auto doc = std::make_unique<CZentorvikDoc>();
    doc->SetTitle("Zentor" + std::to_string(++m_nNewDocuments));
    auto* child = new CChildFrame(*this, std::move(doc));
    m_pMdiArea->addSubWindow(child);
    // A new document window takes most of the area.
    QSize area = m_pMdiArea->viewport()->size();
    if (area.width() > 320 && area.height() > 240)
        child->resize(area.width() * 3 / 4, area.height() * 3 / 4);
    else
        child->resize(640, 480);
    child->show();
    return child;
}

CChildFrame* CMainFrame::ActiveChild() const {
    QMdiSubWindow* w = m_pMdiArea->activeSubWindow();
    if (!w && !m_pMdiArea->subWindowList().isEmpty()) w = m_pMdiArea->subWindowList().last();
    return qobject_cast<CChildFrame*>(w);
}
