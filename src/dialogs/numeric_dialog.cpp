#include "dialogs/numeric_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/library.h"
#include "platform/qt/qt_text.h"

CNumerico::CNumerico(QWidget* parent)
    : QDialog(parent),
      m_radioVertical(new QRadioButton(QStringLiteral("垂直"))),
      m_radioHorizontal(new QRadioButton(QStringLiteral("水平"))),
      m_editNumber(new QLineEdit) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("数值"));
    m_radioVertical->setObjectName(QStringLiteral("1036"));
    m_radioHorizontal->setObjectName(QStringLiteral("1037"));
    m_editNumber->setObjectName(QStringLiteral("1038"));
    m_editNumber->setMaxLength(3);

    auto* group = new QGroupBox(QStringLiteral("方向"), this);
    auto* g = new QVBoxLayout(group);
    g->addWidget(m_radioVertical);
    g->addWidget(m_radioHorizontal);
    m_radioVertical->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("确认"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    ok->setObjectName(QStringLiteral("1"));
    cancel->setObjectName(QStringLiteral("2"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(group);
    top->addWidget(m_editNumber);
    top->addLayout(buttons);
}

void CNumerico::accept() {
    g_bSymNumberVertical = m_radioHorizontal->isChecked() ? 0 : 1;
    g_strSymNumberInput = platform::ToCp1252(m_editNumber->text());
    QDialog::accept();
}
