/*
 * Builds the bar from three sunken labels, which it owns as their parent, and converts their texts
 * between Windows-1252 and QString. A pane number out of range is ignored when writing and reads
 * as empty.
 */
#include "platform/qt/qt_status_bar.h"

#include <QLabel>

#include "platform/qt/qt_text.h"

QtStatusBar::QtStatusBar(QWidget* parent) : QStatusBar(parent) {
    const int widths[kPaneCount] = {0, 120, 70};
    for (int i = 0; i < kPaneCount; ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        panes_[i] = label;
        if (i == 0) {
            addWidget(label, 1);
        } else {
            label->setMinimumWidth(widths[i]);
            // Permanent widgets stay visible while a temporary status message covers pane 0.
            addPermanentWidget(label);
        }
    }
}

void QtStatusBar::SetPaneText(int pane, const std::string& text) {
    QLabel* label = Pane(pane);
    if (!label) return;
    label->setText(platform::FromCp1252(text));
    // Painting now, not at the next event loop pass, shows the text even during long work.
    if (label->isVisible()) label->repaint();
}

std::string QtStatusBar::GetPaneText(int pane) const {
    QLabel* label = Pane(pane);
    return label ? platform::ToCp1252(label->text()) : std::string();
}
