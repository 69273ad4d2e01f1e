#include "gui/payroll/FrmPostPayrollDlg.h"

#include "core/payroll/Posting.h"
#include "gui/widgets/DialogButtons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFrmPostPayrollDlg::TFrmPostPayrollDlg(std::function<bool()> backup, QWidget* parent)
    : QDialog(parent), FBackup(std::move(backup)) {
    const Posting::TPostPayrollText& text = Posting::PostPayrollText();
    setObjectName(QStringLiteral("FrmPostPayrollDlg"));
    setWindowTitle(text.Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* title = new QLabel(text.Title, this);
    title->setObjectName(QStringLiteral("LblTitle"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    head->addWidget(title, 1, Qt::AlignVCenter);
    layout->addLayout(head);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(frame);
    lines->setSpacing(0);
    // The text keeps its own line breaks; the groups of lines are paragraphs.
    for (int i = 0; i < text.Lines.size(); ++i) {
        if (i == 3 || i == 6) lines->addSpacing(8);
        auto* line = new QLabel(text.Lines[i].trimmed(), frame);
        line->setTextFormat(Qt::PlainText);
        lines->addWidget(line);
    }
    layout->addWidget(frame);

    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this, {{"BtnBackup", "&Backup"}, {"BtnPost", "&Post"}, {"BtnCancel", "Cancel"}});
    FBtnBackup = buttons[0];
    FBtnPost = buttons[1];
    FBtnCancel = buttons[2];
    // Not a form of fields: Enter presses the focused button.
    for (QPushButton* b : buttons)
        b->setAutoDefault(true);
    connect(FBtnBackup, &QPushButton::clicked, this, [this] {
        if (FBackup && FBackup()) FBtnPost->setFocus();
    });
    connect(FBtnPost, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FBtnBackup->setFocus();
}

bool TFrmPostPayrollDlg::Execute(std::function<bool()> backup, QWidget* parent) {
    TFrmPostPayrollDlg dialog(std::move(backup), parent);
    return dialog.exec() == QDialog::Accepted;
}
