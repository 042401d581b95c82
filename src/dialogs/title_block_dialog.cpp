/*
 * Shows the title block's texts, show flags and alignments in one grid and writes them back on OK.
 * Exchange globals carry the data: the view command fills them from the document, the constructor
 * loads the controls from them, and accept() checks the entries and stores them there. The command
 * then passes the dialog's result on to finish the edit. Descriptors for fields and rows supply
 * the control ids, length limits and target globals.
 */
#include "dialogs/title_block_dialog.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/view.h"
#include "dialogs/dialog_util.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

// Grid columns.
enum { COL_LABEL, COL_FIRST, COL_OF, COL_SECOND, COL_SHOW, COL_LEFT };

// Row labels, rows 1 to 7.
const char* const kRowLabels[kTitleRowCount] = {"绘图员", "测试员", "设计师", "标题", "日期", "编号", "文件"};

// Where each text field sits: grid row (1-based title row, the headings take grid row 0),
// first column and column span.
struct FieldPlace {
    int row, column, span;
};
// Entry k places the field that TitleTextFieldAt(k) describes, so both tables must keep the same
// order.
constexpr FieldPlace kPlaces[kTitleTextCount] = {
    {1, COL_FIRST, 1}, {1, COL_SECOND, 1},  // drawn: date, name
    {2, COL_FIRST, 1}, {2, COL_SECOND, 1},  // checked: date, name
    {3, COL_FIRST, 3},                      // designer
    {4, COL_FIRST, 3},                      // title
    {5, COL_FIRST, 1},                      // date
    {6, COL_FIRST, 1}, {6, COL_SECOND, 1},  // sheet number, sheet count
    {7, COL_FIRST, 3},                      // file
};

}  // namespace

CCajetin::CCajetin(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("图框"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("日期"), this), 0, COL_FIRST);
    grid->addWidget(new QLabel(QStringLiteral("名称"), this), 0, COL_SECOND);
    for (int r = 0; r < kTitleRowCount; ++r) grid->addWidget(new QLabel(QString::fromUtf8(kRowLabels[r]), this), r + 1, COL_LABEL);
    grid->addWidget(new QLabel(QStringLiteral("OF"), this), 6, COL_OF);

    for (int k = 0; k < kTitleTextCount; ++k) {
        const TitleTextField& f = TitleTextFieldAt(k);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::number(f.controlId));
        const int limit = static_cast<int>(f.maxChars);
        e->setMaxLength(limit);
        // A text longer than its field (such as a long file name put there by loading) is
        // shown whole, but typing never makes it longer; once it has been shortened the
        // field takes no more than its limit.
        connect(e, &QLineEdit::textEdited, this, [e, limit](const QString& text) {
            // With a limit of 30 and a loaded text of 40, deleting down to 35 lowers the maximum
            // to 35; below 30 it stays at 30.
            e->setMaxLength(std::max(limit, static_cast<int>(text.size())));
        });
        m_edit[k] = e;
        grid->addWidget(e, kPlaces[k].row, kPlaces[k].column, 1, kPlaces[k].span);
    }

    const QString captions[3] = {QStringLiteral("左"), QStringLiteral("中"), QStringLiteral("右")};
    for (int r = 0; r < kTitleRowCount; ++r) {
        const TitleRow& row = TitleRowAt(r);
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::number(row.checkId));
        m_check[r] = c;
        grid->addWidget(c, r + 1, COL_SHOW);
        for (int p = 0; p < 3; ++p) {
            const int id = row.optionIds[p];
            // Every option button is its own group; the row's three are kept exclusive here.
            auto* b = new QRadioButton(captions[p], this);
            b->setObjectName(QString::number(id));
            // Qt would otherwise treat the radio buttons under this parent as one group, and a
            // choice in one row would clear another row's.
            b->setAutoExclusive(false);
            m_optionButtons[id] = b;
            connect(b, &QAbstractButton::clicked, this, [this, id] { OnOption(id); });
            grid->addWidget(b, r + 1, COL_LEFT + p);
        }
    }

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(MakeOkCancelRow(this));

    // Comes last because it uses the edits, check boxes and option buttons created above.
    OnInitDialog();
}

void CCajetin::OnInitDialog() {
    for (int k = 0; k < kTitleTextCount; ++k) {
        const TitleTextField& f = TitleTextFieldAt(k);
        const QString text = platform::FromCp1252(*f.global);
        // The maximum is raised before setText(), which would cut a longer text. The constructor's
        // handler cannot do this, as setText() does not emit textEdited.
        m_edit[k]->setMaxLength(std::max(static_cast<int>(f.maxChars), static_cast<int>(text.size())));
        m_edit[k]->setText(text);
    }
    int align[kTitleRowCount];
    for (int r = 0; r < kTitleRowCount; ++r) {
        const TitleRow& row = TitleRowAt(r);
        m_check[r]->setChecked(*row.showGlobal == 1);
        align[r] = *row.alignGlobal;
    }
    m_options.Init(align);
    FillOptions();
}

void CCajetin::FillOptions() {
    // Setting the state from code does not emit clicked, so this loop does not call OnOption()
    // again.
    for (auto& [id, b] : m_optionButtons) b->setChecked(m_options.IsSelected(id));
}

void CCajetin::OnOption(int id) {
    m_options.Click(id);
    // Without auto-exclusion, clicking a checked button unchecks it on screen, so the buttons are
    // set again from m_options.
    FillOptions();
}

void CCajetin::accept() {
    // Converted texts wait here until every field has passed; a refusal at the last field leaves
    // the globals unchanged.
    std::string texts[kTitleTextCount];
    for (int k = 0; k < kTitleTextCount; ++k) {
        const std::string message =
            CheckFileText(m_edit[k]->text().toStdString(), TitleTextFieldAt(k).maxChars, texts[k]);
        if (!message.empty()) {
            msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
            m_edit[k]->setFocus();
            m_edit[k]->selectAll();
            return;
        }
    }
    for (int k = 0; k < kTitleTextCount; ++k) *TitleTextFieldAt(k).global = texts[k];
    for (int r = 0; r < kTitleRowCount; ++r) {
        const TitleRow& row = TitleRowAt(r);
        *row.showGlobal = m_check[r]->isChecked() ? 1 : 0;
        *row.alignGlobal = m_options.Alignment(r, *row.alignGlobal);
    }
    QDialog::accept();
}

bool OnEditTitleBlock(CZentorvikView& view, QWidget* parent) {
    const CZentorvikDoc* doc = view.GetDocument();
    if (!doc) return false;
    // Must precede the dialog's construction, because the constructor reads these globals.
    CopyDocumentToTitleExchange(*doc);
    CCajetin dlg(parent);
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Runs after Cancel too, with ok false.
    EndTitleBlockCommand(view, ok);
    return ok;
}
