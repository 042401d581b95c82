// The splash window: a captionless modal window showing the program's picture when the first
// view is painted. It closes itself after five seconds, or at the first click, Enter or Esc.
#pragma once

#include <QDialog>
#include <QImage>

class QTimer;

class CPresenta : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 206 };
    static constexpr int kTimerId = 4;
    static constexpr int kWidth = 438;
    static constexpr int kHeight = 314;

    explicit CPresenta(QWidget* parent = nullptr);
    ~CPresenta() override;

    // How long the window stays without input, in milliseconds (5000; tests shorten it).
    static int& TimeoutMs();
    // Windows opened in this process so far.
    static int OpenedCount();

    const QImage& Picture() const { return m_bmpSplash; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void OnTimer();

    QImage m_bmpSplash;
    QTimer* m_pTimer = nullptr;
    bool m_bInitialised = false;
};

// The splash picture, 438 x 314 pixels, drawn by the program.
QImage SplashPicture();
