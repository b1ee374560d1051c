/*
 * Wraps one freedb query through TFreeDbClient in a tool dialog that is shown only when the client
 * reports several matches. QueryDisc hands PickDuplicate to the client as its chooser.
 * PickDuplicate fills the tree and the hidden raw list in the order of the matches, runs the
 * dialog through RunModal, and returns the chosen row. Any message in the lookup result is shown
 * before the result is returned.
 */
#include "gui/services/TFreeDB.h"

#include "core/app/IUserMessages.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFreeDB::TFreeDB(IHttpClient& http, IConnectionCheck& connection, const QString& host,
                 IUserMessages& messages, QWidget* parent)
    : QDialog(parent, Qt::Tool), messages_(messages), client_(http, connection, host) {
    // By default the picker runs modally through exec; RunModal can be replaced with a runner that
    // does not block.
    RunModal = [](TFreeDB& dialog) { return dialog.exec() == QDialog::Accepted; };
    setObjectName("TFreeDB");
    setWindowTitle("Found duplicates in freedb, please select one");
    setStyleSheet("TFreeDB { background: #383838; }");
    auto* layout = new QVBoxLayout(this);
    DuplicateList = new QListWidget(this);
    DuplicateList->setObjectName("DuplicateList");
    DuplicateList->hide();
    lv = new QTreeWidget(this);
    lv->setObjectName("lv");
    lv->setRootIsDecorated(false);
    lv->setHeaderLabels({"Artist / Album", "Genre", "CDid"});
    lv->setColumnWidth(0, 252);
    lv->setColumnWidth(1, 103);
    lv->setColumnWidth(2, 69);
    // The three column widths plus 24 pixels (252 + 103 + 69 + 24 = 448) so all columns fit side
    // by side.
    lv->setMinimumWidth(252 + 103 + 69 + 24);
    lv->setStyleSheet("QTreeWidget { color: white; background: #2E2E2E; }");
    layout->addWidget(lv);
    NewDarkButton1 = new QPushButton("Select", this);
    NewDarkButton1->setObjectName("NewDarkButton1");
    layout->addWidget(NewDarkButton1);
    connect(NewDarkButton1, &QPushButton::clicked, this, &TFreeDB::SelectClick);
    // A double click on an item in either list accepts the dialog, just as Select does.
    connect(lv, &QTreeWidget::itemDoubleClicked, this, &TFreeDB::SelectClick);
    connect(DuplicateList, &QListWidget::itemDoubleClicked, this, &TFreeDB::SelectClick);
}

void TFreeDB::SelectClick() { accept(); }

TFreeDbClient::TLookup TFreeDB::QueryDisc(const QString& discId) {
    TFreeDbClient::TLookup lookup =
        client_.QueryDisc(discId, [this](const QList<TFreeDbMatch>& matches) {
            return PickDuplicate(matches);
        });
    if (!lookup.Message.isEmpty())
        messages_.ShowMessage(lookup.Message);
    return lookup;
}

int TFreeDB::PickDuplicate(const QList<TFreeDbMatch>& matches) {
    DuplicateList->clear();
    lv->clear();
    for (const TFreeDbMatch& match : matches) {
        DuplicateList->addItem(QString::fromUtf8(match.Line));
        lv->addTopLevelItem(new QTreeWidgetItem(
            {match.Title, QString::fromUtf8(match.Category), QString::fromUtf8(match.DiscId)}));
    }
    // The first match is preselected, so pressing Select without a click takes row 0. With no
    // matches topLevelItem(0) is null and nothing is current.
    lv->setCurrentItem(lv->topLevelItem(0));
    adjustSize();
    // Centred on the parent's top-level window when there is a parent; otherwise it stays where Qt
    // places it.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    if (!RunModal(*this))
        return -1;
    QTreeWidgetItem* selected = lv->currentItem();
    // The tree rows follow the order of `matches`, so the index refers to the same match. It is -1
    // when nothing is current or the current row was deselected.
    return selected && selected->isSelected() ? lv->indexOfTopLevelItem(selected) : -1;
}
