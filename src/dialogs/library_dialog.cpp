#include "dialogs/library_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/symbol_editor.h"
#include "dialogs/dialog_util.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

// ---------------------------------------------------------------------------------------------

SimpleComboBox::SimpleComboBox(int maxChars, QWidget* parent)
    : QWidget(parent), m_pEdit(new QLineEdit(this)), m_pList(new QListWidget(this)) {
    m_pEdit->setMaxLength(maxChars);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(m_pEdit);
    v->addWidget(m_pList);
    // Programmatic changes block the list's signals, so this sees the user's choices only.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        m_pEdit->setText(m_pList->item(row)->text());
        emit SelectionChanged(platform::ToCp1252(m_pList->item(row)->text()));
    });
}

void SimpleComboBox::SetEntries(const std::vector<std::string>& entries) {
    QSignalBlocker block(m_pList);
    m_pList->clear();
    for (const auto& e : entries) m_pList->addItem(platform::FromCp1252(e));
}

std::string SimpleComboBox::Text() const { return platform::ToCp1252(m_pEdit->text()); }

bool SimpleComboBox::TextEncodable() const { return platform::CanEncodeCp1252(m_pEdit->text()); }

void SimpleComboBox::SetText(const std::string& text) {
    const QString t = platform::FromCp1252(text);
    m_pEdit->setText(t);
    QSignalBlocker block(m_pList);
    const auto found = m_pList->findItems(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        m_pList->clearSelection();
        m_pList->setCurrentRow(-1);
    } else {
        m_pList->setCurrentItem(found.front());
    }
}

std::string SimpleComboBox::SelectedEntry() const {
    const auto sel = m_pList->selectedItems();
    return sel.isEmpty() ? std::string() : platform::ToCp1252(sel.front()->text());
}

// ---------------------------------------------------------------------------------------------

CLibrerias::CLibrerias(QWidget* parent)
    : QDialog(parent),
      m_listLibrary(new SimpleComboBox(kLibraryEditChars, this)),
      m_listSymbol(new SimpleComboBox(kLibraryEditChars, this)) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Librerías"));
    m_listLibrary->setObjectName(QStringLiteral("1006"));
    m_listSymbol->setObjectName(QStringLiteral("1007"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Librería:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Símbolo:"), this), 0, 1);
    grid->addWidget(m_listLibrary, 1, 0);
    grid->addWidget(m_listSymbol, 1, 1);

    auto* newLibrary = MakeButton(QStringLiteral("Nueva Librería"), 1008, this);
    auto* deleteLibrary = MakeButton(QStringLiteral("Eliminar Librería"), 1010, this);
    auto* newSymbol = MakeButton(QStringLiteral("Nuevo símbolo"), 1009, this);
    auto* deleteSymbol = MakeButton(QStringLiteral("Borrar símbolo"), 1011, this);
    auto* editSymbol = MakeButton(QStringLiteral("Editar símbolo"), 1012, this);
    auto* ok = MakeButton(QStringLiteral("确认"), 1, this);
    auto* cancel = MakeButton(QStringLiteral("取消"), 2, this);
    ok->setDefault(true);
    grid->addWidget(newLibrary, 2, 0);
    grid->addWidget(deleteLibrary, 3, 0);
    grid->addWidget(newSymbol, 2, 1);
    grid->addWidget(deleteSymbol, 3, 1);
    grid->addWidget(editSymbol, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    connect(m_listLibrary, &SimpleComboBox::SelectionChanged, this, &CLibrerias::OnSelchangeLibrary);
    connect(newLibrary, &QPushButton::clicked, this, &CLibrerias::OnNewLibrary);
    connect(deleteLibrary, &QPushButton::clicked, this, &CLibrerias::OnDeleteLibrary);
    connect(newSymbol, &QPushButton::clicked, this, &CLibrerias::OnNewSymbol);
    connect(deleteSymbol, &QPushButton::clicked, this, &CLibrerias::OnDeleteSymbol);
    connect(editSymbol, &QPushButton::clicked, this, &CLibrerias::OnEditSymbol);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    OnInitDialog();
}

void CLibrerias::OnInitDialog() {
    m_model.InitDialog();
    FillControls();
}

void CLibrerias::ReadControls() {
    m_model.m_strLibrary = m_listLibrary->Text();
    m_model.m_strSymbol = m_listSymbol->Text();
}

void CLibrerias::FillControls() {
    m_listLibrary->SetEntries(m_model.m_libraryList);
    m_listSymbol->SetEntries(m_model.m_symbolList);
    m_listLibrary->SetText(m_model.m_strLibrary);
    m_listSymbol->SetText(m_model.m_strSymbol);
}

void CLibrerias::OnSelchangeLibrary(const std::string& entry) {
    ReadControls();
    m_model.SelectLibrary(entry);
    FillControls();
}

void CLibrerias::OnNewLibrary() {
    if (!m_listLibrary->TextEncodable()) {
        msgbox::Show(BadLibraryNameText());
        return;
    }
    ReadControls();
    m_model.NewLibrary();
    m_listLibrary->SetEntries(m_model.m_libraryList);
    m_listLibrary->SetText(m_model.m_strLibrary);
}

void CLibrerias::OnDeleteLibrary() {
    ReadControls();
    m_model.DeleteLibrary(m_listLibrary->SelectedEntry());
    m_listLibrary->SetEntries(m_model.m_libraryList);
    m_listSymbol->SetEntries(m_model.m_symbolList);
}

void CLibrerias::OnNewSymbol() {
    ReadControls();
    m_model.NewSymbol();
    m_listSymbol->SetEntries(m_model.m_symbolList);
    m_listSymbol->SetText(m_model.m_strSymbol);
}

void CLibrerias::OnEditSymbol() {
    ReadControls();
    m_model.PrepareEdit();
    CSimbolo editor(this);
    editor.exec();
}

void OpenLibraryDialog(QWidget* parent) {
    CLibrerias dlg(parent);
    dlg.exec();
}
