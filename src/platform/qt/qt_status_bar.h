// The main window's status bar: three text panes, 0 stretching, 1 and 2 of fixed width.
#pragma once

#include <QStatusBar>

#include "platform/window.h"

class QLabel;

class QtStatusBar final : public QStatusBar, public StatusBar {
    Q_OBJECT
public:
    explicit QtStatusBar(QWidget* parent = nullptr);

    // Texts are Windows-1252 bytes; the pane is redrawn at once.
    void SetPaneText(int pane, const std::string& text) override;
    std::string GetPaneText(int pane) const override;

    static constexpr int kPaneCount = 3;
    QLabel* Pane(int pane) const { return pane >= 0 && pane < kPaneCount ? panes_[pane] : nullptr; }

private:
    QLabel* panes_[kPaneCount] = {};
};
