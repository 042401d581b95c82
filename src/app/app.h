// The application object: sets up the services, creates the main window and the first
// document. The QApplication itself is made by main() (or by a test) before it.
#pragma once

#include <memory>

class CMainFrame;

class CZentorvikApp {
public:
    CZentorvikApp();
    ~CZentorvikApp();
    CZentorvikApp(const CZentorvikApp&) = delete;
    CZentorvikApp& operator=(const CZentorvikApp&) = delete;

    // Installs the platform services, creates and shows the main window with one new,
    // empty document. Answers false when the program cannot start.
    bool InitInstance();
    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

private:
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
