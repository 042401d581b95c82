// The application object: sets up the services and the recent files, creates the main
// window, opens the first document (or the schematic named on the command line), and answers
// the About and Open commands. The QApplication itself is made by main() (or by a test)
// before it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CMainFrame;

class CZentorvikApp {
public:
    CZentorvikApp();
    ~CZentorvikApp();
    CZentorvikApp(const CZentorvikApp&) = delete;
    CZentorvikApp& operator=(const CZentorvikApp&) = delete;

    // Installs the platform services, loads the four recent files from the profile, creates
    // and shows the main window and processes the command line: without an argument one new,
    // empty document; with a path, a document for that schematic file, which its view reads.
    // Answers false when the program cannot start.
    bool InitInstance(const std::vector<std::string>& commandLine = {});
    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

    // Help > About: the About box, modal.
    void OnAppAbout();
    // File > Open: a new document whose view shows the open dialog; when the dialog is
    // cancelled the new, empty document stays open.
    void OnFileOpen();

private:
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
