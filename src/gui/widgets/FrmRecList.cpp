#include "gui/widgets/FrmRecList.h"

#include "core/shell/EmployeeList.h"
#include "core/storage/DataModule.h"
#include "gui/widgets/DialogButtons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kLastNameWidth = 157;
constexpr int kFirstNameWidth = 155;
constexpr int kWindowWidth = 8 + kLastNameWidth + kFirstNameWidth + 20 + 8;

struct TListSize {
    int Window;
    int List;
};

// Window and list heights by the number of employees (2 .. 10 or more).
TListSize SizeFor(int count) {
    static const TListSize sizes[] = {{141, 33}, {149, 43},  {161, 57},  {173, 70}, {185, 82},
                                      {200, 97}, {213, 110}, {226, 121}, {237, 134}};
    const int i = std::clamp(count, 2, 10) - 2;
    return sizes[i];
}

} // namespace

TFrmRecList::TFrmRecList(const QStringList& lines, QWidget* parent, int current)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FCurrent(current) {
    setObjectName(QStringLiteral("FrmRecList"));
    setWindowTitle(QStringLiteral("Employee List"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("EmployeeListBox"));
    FList->setColumnCount(2);
    FList->setHeaderLabels(
        {QStringLiteral("Last Name"), QStringLiteral("First and Middle Name or Initial")});
    FList->header()->setSectionResizeMode(QHeaderView::Fixed);
    FList->header()->setSectionsClickable(false);
    FList->header()->setStretchLastSection(false);
    // The headers are shown whole, whatever the font.
    const QFontMetrics header(FList->header()->font());
    const int pad = 2 * FList->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    const int lastWidth =
        std::max(kLastNameWidth, header.horizontalAdvance(QStringLiteral("Last Name")) + pad);
    const int firstWidth = std::max(
        kFirstNameWidth,
        header.horizontalAdvance(QStringLiteral("First and Middle Name or Initial")) + pad);
    FList->setColumnWidth(0, lastWidth);
    FList->setColumnWidth(1, firstWidth);
    FList->setRootIsDecorated(false);
    FList->setItemsExpandable(false);
    FList->setUniformRowHeights(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& line : lines) {
        // The tab parts the last name from the first names; a line without
        // one (the plain form) stays in the first column.
        const qsizetype tab = line.indexOf(u'\t');
        const QStringList columns =
            tab < 0 ? QStringList{line} : QStringList{line.left(tab), line.mid(tab + 1)};
        new QTreeWidgetItem(FList, columns);
    }
    layout->addWidget(FList, 1);

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    FBtnCancel = buttons.Cancel;

    connect(FBtnOk, &QPushButton::clicked, this, [this] { ChooseSelected(); });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->isSelected()) ChooseSelected();
    });
    connect(this, &QDialog::rejected, this, [this] { FResult = -1; });

    const TListSize size = SizeFor(int(lines.size()));
    FList->setFixedHeight(size.List + FList->header()->sizeHint().height());
    setFixedSize(kWindowWidth - kLastNameWidth - kFirstNameWidth + lastWidth + firstWidth,
                 size.Window + FList->header()->sizeHint().height());
}

void TFrmRecList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FResult = -1;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FList->setFocus();
    const int count = FList->topLevelItemCount();
    if (count > 0) FList->setCurrentItem(FList->topLevelItem(std::clamp(FCurrent, 0, count - 1)));
}

void TFrmRecList::ChooseSelected() {
    QTreeWidgetItem* item = FList->currentItem();
    FResult = item && item->isSelected() ? FList->indexOfTopLevelItem(item) : -1;
    accept();
}

int TFrmRecList::Choose(const QStringList& lines, QWidget* parent, int current) {
    TFrmRecList window(lines, parent, current);
    window.exec();
    return window.Result();
}

bool ShowEmployeeList(TDataModule& dm, QWidget* parent) {
    const int record = dm.RSEmployee.CurrentRecord();
    return ChooseEmployee(dm, [parent, record](const QStringList& lines) {
        int current = 0;
        for (std::size_t i = 0; i < EmployeeNameList.size(); ++i)
            if (EmployeeNameList[i].RecIndex + 1 == record) current = int(i);
        return TFrmRecList::Choose(lines, parent, current);
    });
}
