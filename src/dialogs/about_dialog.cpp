#include "dialogs/about_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "platform/program_state.h"

const char* const CAboutDlg::kSiteAddress = "https://zentorvik.example/";
const char* const CAboutDlg::kVideoAddress = "https://video.zentorvik.example/";
const char* const CAboutDlg::kHelpAddress = "https://zentorvik.example/zentorvik/";
const char* const CAboutDlg::kContactLine = "联系: info@zentorvik.example";

namespace {

// Dialog units of the box's font: x in quarters of the average character width, y in
// eighths of the character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics fm(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX_ = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
        baseY_ = fm.height();
        if (baseX_ < 1) baseX_ = 6;
        if (baseY_ < 1) baseY_ = 12;
    }
    QRect Rect(int x, int y, int w, int h) const { return {X(x), Y(y), X(w), Y(h)}; }
    int X(int dlu) const { return dlu * baseX_ / 4; }
    int Y(int dlu) const { return dlu * baseY_ / 8; }

private:
    int baseX_ = 6;
    int baseY_ = 12;
};

}  // namespace

std::function<void(const QUrl&)>& CAboutDlg::UrlOpener() {
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    ZV_PROGRAM_STATE(opener);
    return opener;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("关于 Zentorvik中文版"));
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK")});
    font.setPointSize(9);
    setFont(font);
    const DialogUnits du(font);
    setFixedSize(du.X(272), du.Y(124));

    auto* icon = new QLabel(this);
    QIcon appIcon = QApplication::windowIcon();
    if (appIcon.isNull()) appIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    icon->setPixmap(appIcon.pixmap(32, 32));
    icon->setGeometry(du.Rect(20, 34, 20, 20));

    auto text = [&](const QString& s, int x, int y, int w, int h) {
        auto* label = new QLabel(s, this);
        label->setGeometry(du.Rect(x, y, w, h));
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    text(QStringLiteral("Zentorvik中文版"), 66, 24, 79, 8);
    text(QString::fromUtf8(kContactLine), 66, 39, 174, 8);
    text(QString::fromLatin1(kSiteAddress), 67, 54, 114, 8);
    text(QString::fromLatin1(kVideoAddress), 67, 63, 114, 8);

    auto* ok = new QPushButton(QStringLiteral("确认"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(du.Rect(208, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* site = new QPushButton(QStringLiteral("打开 Zentorvik 官方网站"), this);
    site->setObjectName(QString::number(IDC_OPEN_SITE));
    site->setGeometry(du.Rect(93, 76, 93, 14));
    site->setAutoDefault(false);
    connect(site, &QPushButton::clicked, this, &CAboutDlg::OnOpenSite);

    auto* help = new QPushButton(QStringLiteral("打开在线帮助"), this);
    help->setObjectName(QString::number(IDC_OPEN_HELP));
    help->setGeometry(du.Rect(93, 94, 93, 15));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, &CAboutDlg::OnOpenHelp);
}

void CAboutDlg::OnOpenSite() {
    if (UrlOpener()) UrlOpener()(QUrl(QString::fromLatin1(kSiteAddress)));
}

void CAboutDlg::OnOpenHelp() {
    if (UrlOpener()) UrlOpener()(QUrl(QString::fromLatin1(kHelpAddress)));
}
