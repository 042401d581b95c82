#include "dialogs/element_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "dialogs/text_dialog.h"
#include "model/dib.h"
#include "model/globals.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

QLineEdit* MakeEdit(int id, int maxChars, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    if (maxChars > 0) e->setMaxLength(maxChars);
    return e;
}

}  // namespace

// ---- wire and shape dialog ------------------------------------------------------------------

CEditar_Cable::CEditar_Cable(QWidget* parent)
    : QDialog(parent),
      m_editName(MakeEdit(IDC_NAME, static_cast<int>(kWireTextMax), this)),
      m_editFunction(MakeEdit(IDC_FUNCTION, static_cast<int>(kWireTextMax), this)),
      m_checkName(new QCheckBox(this)),
      m_checkFunction(new QCheckBox(this)),
      m_size{} {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("编辑"));
    auto* title = MakeEdit(IDC_TITLE, 0, this);
    title->setReadOnly(true);
    m_checkName->setObjectName(QString::number(IDC_SHOW_NAME));
    m_checkFunction->setObjectName(QString::number(IDC_SHOW_FUNCTION));
    auto* colour = MakeButton(QStringLiteral("颜色"), IDC_COLOUR, this);
    connect(colour, &QPushButton::clicked, this, &CEditar_Cable::OnColour);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("可视"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("名称:"), this), 1, 0);
    grid->addWidget(m_editName, 1, 1);
    grid->addWidget(m_checkName, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("功能:"), this), 2, 0);
    grid->addWidget(m_editFunction, 2, 1);
    grid->addWidget(m_checkFunction, 2, 2);

    // Each size button is a group of its own; the dialog keeps them exclusive.
    auto* width = new QGroupBox(QStringLiteral("宽度"), this);
    auto* sizes = new QVBoxLayout(width);
    for (int k = 0; k < 4; ++k) {
        m_size[k] = new QRadioButton(QStringLiteral("大小 %1").arg(k + 1), width);
        m_size[k]->setObjectName(QString::number(IDC_SIZE1 + k));
        m_size[k]->setAutoExclusive(false);
        connect(m_size[k], &QRadioButton::clicked, this, [this, k] { OnSize(k); });
        sizes->addWidget(m_size[k]);
    }

    auto* top = new QVBoxLayout(this);
    top->addWidget(title);
    top->addLayout(grid);
    top->addWidget(colour);
    top->addWidget(width);
    top->addLayout(MakeOkCancelRow(this));

    // The initialisation, from the buffer.
    m_form.Load();
    title->setText(platform::FromCp1252(m_form.title));
    m_checkName->setVisible(m_form.checksShown);
    m_checkFunction->setVisible(m_form.checksShown);
    m_editName->setText(platform::FromCp1252(m_form.name));
    m_editFunction->setText(platform::FromCp1252(m_form.function));
    m_checkName->setChecked(m_form.showName != 0);
    m_checkFunction->setChecked(m_form.showFunction != 0);
    ShowSizes();
}

void CEditar_Cable::ShowSizes() {
    for (int k = 0; k < 4; ++k) m_size[k]->setChecked(m_form.size[k] == 0);
}

void CEditar_Cable::OnSize(int k) {
    // Only the size buttons are rewritten: what the fields hold stays as typed.
    m_form.SelectSize(k);
    ShowSizes();
}

void CEditar_Cable::OnColour() {
    // Black preselected, whatever the element's colour.
    QColorDialog dialog(QColor(0, 0, 0), nullptr);
    dialog.setObjectName(QStringLiteral("colour"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const QColor c = dialog.selectedColor();
    if (c.isValid()) g_crWireColourWork = RGB(c.red(), c.green(), c.blue());
}

void CEditar_Cable::accept() {
    m_form.showName = m_checkName->isChecked() ? 1 : 0;
    m_form.showFunction = m_checkFunction->isChecked() ? 1 : 0;
    for (int k = 0; k < 4; ++k) m_form.size[k] = m_size[k]->isChecked() ? 0 : -1;
    const std::string message =
        m_form.Store(m_editName->text().toStdString(), m_editFunction->text().toStdString());
    if (!message.empty()) {
        msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    QDialog::accept();
}

// ---- picture dialog -------------------------------------------------------------------------

CDibujo::CDibujo(QWidget* parent) : QDialog(parent), m_editName(MakeEdit(IDC_NAME, 0, this)) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("图形"));
    m_editName->setReadOnly(true);
    m_editName->setMinimumWidth(360);
    auto* browse = MakeButton(QStringLiteral("加载图像"), IDC_BROWSE, this);
    connect(browse, &QPushButton::clicked, this, &CDibujo::OnBrowse);

    auto* row = new QHBoxLayout;
    row->addWidget(m_editName);
    row->addWidget(browse);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addLayout(MakeOkCancelRow(this));

    m_form.Load();
    m_editName->setText(platform::FromCp1252(m_form.shown));
}

void CDibujo::OnBrowse() {
    QFileDialog dialog(nullptr);
    dialog.setObjectName(QStringLiteral("file"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(QStringLiteral("*.bmp"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = QDir::cleanPath(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
    const std::string message = m_form.Browse(QFile::encodeName(chosen).toStdString());
    if (!message.empty()) {
        msgbox::Show(message);
        return;
    }
    m_editName->setText(platform::FromCp1252(m_form.shown));
}

void CDibujo::accept() {
    m_form.Store();
    QDialog::accept();
}

void CDibujo::reject() {
    g_fileBitmap.Close();
    QDialog::reject();
}

// ---- runners --------------------------------------------------------------------------------

int RunWireShapeDialog() {
    CEditar_Cable dialog;
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int RunTextElementDialog() {
    g_bEditTextExisting = 1;
    CTexto dialog;
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

int RunPictureDialog() {
    // Each run starts without an open file, so OK without choosing one makes the read fail.
    g_fileBitmap.Close();
    CDibujo dialog;
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
