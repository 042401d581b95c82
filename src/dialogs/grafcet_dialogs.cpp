#include "dialogs/grafcet_dialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/services.h"

namespace {

using namespace dlg;


}  // namespace

// ---- transition ------------------------------------------------------------------------------------

CTRANSICION_GRAFCET::CTRANSICION_GRAFCET() {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* row = new QHBoxLayout;
    auto* names = new QGroupBox(this);
    auto* g = new QGridLayout(names);
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction,
                m_checkFunction, QStringLiteral("可见"), QStringLiteral("名称:"));
    row->addWidget(names);
    auto* buttons = new QVBoxLayout;
    buttons->addLayout(MakeOkCancelRow(this));
    buttons->addStretch();
    row->addLayout(buttons);
    top->addLayout(row);

    auto* area = new QGroupBox(QStringLiteral("转换"), this);
    auto* v = new QVBoxLayout(area);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(10);
    m_previewBar = new QLabel(area);
    m_previewText = new QLabel(area);
    for (QLabel* l : {m_previewBar, m_previewText}) {
        l->setFont(courier);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setTextFormat(Qt::PlainText);
        v->addWidget(l);
    }
    v->setSpacing(0);
    m_editReceptivity = MakeEdit(TransitionDialogModel::IDC_RECEPTIVITY, area);
    m_editReceptivity->setMaxLength(static_cast<int>(kReceptivityChars));
    v->addWidget(m_editReceptivity);
    auto* ops = new QHBoxLayout;
    static const struct {
        int id;
        const char* caption;
    } kOperators[] = {{1116, "*"}, {1117, "+"}, {1118, "_"}, {1119, "("}, {1120, ")"}, {1121, "FP"}, {1122, "FN"}};
    for (const auto& op : kOperators) {
        QPushButton* b = MakeButton(QString::fromUtf8(op.caption), op.id, area);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, id = op.id] { OnOperator(id); });
        ops->addWidget(b);
    }
    v->addLayout(ops);
    top->addWidget(area);
    connect(m_editReceptivity, &QLineEdit::textEdited, this, [this] { OnReceptivityEdited(); });

    m_data.Open();
    ToControls();
}

void CTRANSICION_GRAFCET::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    if (m_editReceptivity->text() != Q(m_data.m_strReceptivity)) SetField(m_editReceptivity, m_data.m_strReceptivity, kReceptivityChars);
    m_previewBar->setText(Q(m_data.m_strOverbar));
    m_previewText->setText(Q(m_data.m_strShown));
}

void CTRANSICION_GRAFCET::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    m_data.m_strReceptivity = S(m_editReceptivity);
}

void CTRANSICION_GRAFCET::OnOperator(int id) {
    FromControls();
    m_data.ClickOperator(id);
    ToControls();
    m_editReceptivity->setFocus();
    m_editReceptivity->end(false);
}

void CTRANSICION_GRAFCET::OnReceptivityEdited() {
    FromControls();
    m_data.ReceptivityChanged();
    ToControls();
}

QString CTRANSICION_GRAFCET::PreviewBar() const { return m_previewBar->text(); }
QString CTRANSICION_GRAFCET::PreviewText() const { return m_previewText->text(); }

void CTRANSICION_GRAFCET::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- action -------------------------------------------------------------------------------------------

CACCION_GRAFCET::CACCION_GRAFCET() {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* grid = new QGridLayout;

    auto* names = new QGroupBox(this);
    auto* g = new QGridLayout(names);
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction,
                m_checkFunction, QStringLiteral("可视"), QStringLiteral("名称"));
    grid->addWidget(names, 0, 0);

    // A value edit and the three base buttons of one timer.
    auto timerBox = [this](const QString& title, int editId, const int (&ids)[3], QLineEdit*& edit,
                           std::array<QRadioButton*, 3>& radios, void (ActionDialogModel::*rule)(int)) {
        static const char* const kBases[3] = {"1 倍", "10 倍", "60 倍"};
        auto* box = new QGroupBox(title, this);
        auto* h = new QHBoxLayout(box);
        edit = MakeEdit(editId, box);
        h->addWidget(edit);
        auto* col = new QVBoxLayout;
        for (int k = 0; k < 3; ++k) {
            radios[static_cast<size_t>(k)] = MakeRadio(ids[k], QString::fromUtf8(kBases[k]), box);
            col->addWidget(radios[static_cast<size_t>(k)]);
            connect(radios[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, rule, k] { Click(rule, k); });
        }
        h->addLayout(col);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            FromControls();
            m_data.ValueEdited();
            ToControls();
        });
        return box;
    };
    grid->addWidget(timerBox(QStringLiteral("延迟 (D)"), ActionDialogModel::IDC_DELAY, ActionDialogModel::kDelayBaseIds,
                             m_editDelay, m_radioDelayBase, &ActionDialogModel::ClickDelayBase),
                    0, 1);

    auto* kind = new QGroupBox(QStringLiteral("操作"), this);
    auto* kv = new QVBoxLayout(kind);
    static const char* const kKinds[3] = {"在\"1\"进行运作。", "地址设置为\"1\" (置位)", "地址设置为\"0\" (复位)"};
    for (int k = 0; k < 3; ++k) {
        m_radioKind[static_cast<size_t>(k)] = MakeRadio(ActionDialogModel::kKindIds[k], QString::fromUtf8(kKinds[k]), kind);
        kv->addWidget(m_radioKind[static_cast<size_t>(k)]);
        connect(m_radioKind[static_cast<size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { Click(&ActionDialogModel::ClickKind, k); });
    }
    grid->addWidget(kind, 1, 0);
    grid->addWidget(timerBox(QStringLiteral("限时 (L)"), ActionDialogModel::IDC_LIMIT, ActionDialogModel::kLimitBaseIds,
                             m_editLimit, m_radioLimitBase, &ActionDialogModel::ClickLimitBase),
                    1, 1);

    auto* condition = new QGroupBox(QStringLiteral("操作条件 (C)"), this);
    auto* ch = new QHBoxLayout(condition);
    m_editCondition = MakeEdit(ActionDialogModel::IDC_CONDITION, condition);
    ch->addWidget(m_editCondition);
    ch->addWidget(new QLabel(QStringLiteral("负"), condition));
    m_checkNegated = MakeCheck(ActionDialogModel::IDC_NEGATED, QString(), condition);
    ch->addWidget(m_checkNegated);
    grid->addWidget(condition, 2, 0);

    auto* pulse = new QGroupBox(this);
    auto* ph = new QHBoxLayout(pulse);
    m_radioPulse = MakeRadio(ActionDialogModel::IDC_PULSE, QStringLiteral("脉冲 (P)"), pulse);
    ph->addWidget(m_radioPulse);
    connect(m_radioPulse, &QRadioButton::clicked, this, [this] {
        FromControls();
        m_data.ClickPulse();
        ToControls();
    });
    grid->addWidget(pulse, 2, 1);
    top->addLayout(grid);
    top->addLayout(MakeOkCancelRow(this));

    m_data.Open();
    ToControls();
}

void CACCION_GRAFCET::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    SetField(m_editDelay, m_data.m_strDelay, kActionValueChars);
    SetField(m_editLimit, m_data.m_strLimit, kActionValueChars);
    SetField(m_editCondition, m_data.m_strCondition, kConditionChars);
    SetCheck(m_checkNegated, m_data.m_bNegated);
    m_radioPulse->setChecked(m_data.m_bPulse);
    for (int k = 0; k < 3; ++k) {
        m_radioKind[static_cast<size_t>(k)]->setChecked(m_data.m_nKind == k);
        m_radioDelayBase[static_cast<size_t>(k)]->setChecked(m_data.m_nDelayBase == k);
        m_radioLimitBase[static_cast<size_t>(k)]->setChecked(m_data.m_nLimitBase == k);
    }
}

void CACCION_GRAFCET::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    m_data.m_strDelay = S(m_editDelay);
    m_data.m_strLimit = S(m_editLimit);
    m_data.m_strCondition = S(m_editCondition);
    m_data.m_bNegated = Checked(m_checkNegated);
}

void CACCION_GRAFCET::Click(void (ActionDialogModel::*rule)(int), int k) {
    FromControls();
    (m_data.*rule)(k);
    ToControls();
}

void CACCION_GRAFCET::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- running ------------------------------------------------------------------------------------------

int RunTransitionDialog() {
    CTRANSICION_GRAFCET d;
    return d.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int RunActionDialog() {
    CACCION_GRAFCET d;
    return d.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallGrafcetDialogs() {
    PropertyDialogHook(PropertyDialog::Transition) = RunTransitionDialog;
    PropertyDialogHook(PropertyDialog::Action) = RunActionDialog;
}
