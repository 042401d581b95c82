// The About box: product name, contact line, the web site and video channel addresses, and
// two buttons that open the web site's home page and the product's help page. Its controls
// carry their numeric ids as object names ("1", "1126", "1127").
#pragma once

#include <QDialog>
#include <functional>

class QUrl;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 100 };  // IDD_ABOUTBOX
    enum { IDC_OPEN_SITE = 1126, IDC_OPEN_HELP = 1127 };

    explicit CAboutDlg(QWidget* parent = nullptr);

    // Button 1126: the home page of the web site. Button 1127: this product's page on it.
    // The box stays open; a page that cannot be opened is not reported.
    void OnOpenSite();
    void OnOpenHelp();

    static const char* const kSiteAddress;
    static const char* const kVideoAddress;
    static const char* const kHelpAddress;
    static const char* const kContactLine;

    // How a web page is opened (default: the desktop's browser). Tests replace it.
    static std::function<void(const QUrl&)>& UrlOpener();
};
