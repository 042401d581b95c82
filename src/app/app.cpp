#include "app/app.h"

#include <QApplication>

#include "app/main_frame.h"
#include "platform/qt/qt_services.h"
#include "platform/services.h"

CZentorvikApp::CZentorvikApp() = default;

CZentorvikApp::~CZentorvikApp() = default;

bool CZentorvikApp::InitInstance() {
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    platform::InstallQtServices();
    m_pMainWnd = std::make_unique<CMainFrame>();
    // Shown first, so that the document window is laid out in the frame's real size.
    m_pMainWnd->show();
    m_pMainWnd->NewDocument();
    return true;
}
