#include "dialogs/symbol_text_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/library.h"
#include "platform/qt/qt_text.h"

CSim_Texto::CSim_Texto(QWidget* parent)
    : QDialog(parent),
      m_radioVertical(new QRadioButton(QStringLiteral("垂直"))),
      m_radioHorizontal(new QRadioButton(QStringLiteral("水平"))),
      m_editText(new QLineEdit) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("文本"));
    m_radioVertical->setObjectName(QStringLiteral("1036"));
    m_radioHorizontal->setObjectName(QStringLiteral("1037"));
    m_editText->setObjectName(QStringLiteral("1040"));
    m_editText->setMaxLength(3);

    auto* group = new QGroupBox(QStringLiteral("方向"), this);
    auto* g = new QVBoxLayout(group);
    g->addWidget(m_radioVertical);
    g->addWidget(m_radioHorizontal);
    m_radioHorizontal->setChecked(true);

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
    top->addWidget(m_editText);
    top->addLayout(buttons);
}

void CSim_Texto::accept() {
    g_bSymTextVertical = m_radioHorizontal->isChecked() ? 0 : 1;
    g_strSymTextInput = platform::ToCp1252(m_editText->text());
    QDialog::accept();
}
