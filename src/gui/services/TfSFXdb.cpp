/*
 * A tool dialog around the SFX CD database client. Search asks the client and, when several CDs
 * match, builds a tree from the client's nodes, which Choose shows modally. A click on a CD node
 * stores its CD and series names in the client and loads its tracks; a successful load accepts the
 * dialog. Each item keeps its node's tag under Qt::UserRole, and a negative tag marks a producer
 * or series node. Search errors appear in a label at the bottom.
 */
#include "gui/services/TfSFXdb.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item data role under which each tree item keeps its node's tag.
const int tagRole = Qt::UserRole;
} // namespace

TfSFXdb::TfSFXdb(IHttpClient& http, IConnectionCheck& connection, std::function<QString()> host,
                 const QString& programFolder, int& cddbVersion, QWidget* parent)
    : QDialog(parent, Qt::Tool), client_(http, connection, std::move(host), programFolder, cddbVersion) {
    // exec returns Accepted only after LoadTracks has called done(Accepted).
    RunModal = [](TfSFXdb& dialog) { return dialog.exec() == QDialog::Accepted; };
    setObjectName("TfSFXdb");
    setWindowTitle("SFX CD Database");
    setSizeGripEnabled(true);
    resize(400, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tree = new QTreeWidget(this);
    tree->setObjectName("tree");
    tree->setHeaderHidden(true);
    tree->setFont(QFont("Arial"));
    tree->setStyleSheet("QTreeWidget { color: white; background: #2E2E2E; font-size: 12px; }");
    layout->addWidget(tree, 1);
    lblDbg = new QLabel(this);
    lblDbg->setObjectName("lblDbg");
    lblDbg->setStyleSheet("QLabel { color: white; background: #1F1F1F; }");
    lblDbg->setWordWrap(true);
    lblDbg->hide();
    layout->addWidget(lblDbg);
    // A selected node opens to show what it holds.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [](QTreeWidgetItem* current) { if (current) current->setExpanded(true); });
    // Both a click and an activation (such as Enter on an item) go the same way to take a CD.
    connect(tree, &QTreeWidget::itemClicked, this, &TfSFXdb::treeMouseUp);
    connect(tree, &QTreeWidget::itemActivated, this, &TfSFXdb::treeMouseUp);
}

void TfSFXdb::ShowError(const QString& text) {
    lblDbg->setText(text);
    lblDbg->show(); // and it stays for the rest of the run
}

bool TfSFXdb::Search(const QString& producer, const QString& series, const QString& cd,
                     bool& single) {
    const TSfxDbClient::TSearch search = client_.Search(producer, series, cd);
    // The error is shown, but Found still decides the outcome.
    if (!search.Error.isEmpty())
        ShowError(search.Error);
    single = search.Single;
    // The tree is rebuilt only when there is a choice to make; with one match or none, the
    // previous tree stays untouched.
    if (search.Found && !search.Single)
        BuildTree(search.Tree.Nodes);
    return search.Found;
}

bool TfSFXdb::Choose() {
    // Each choice starts as Rejected, so closing the dialog without taking a CD returns false;
    // only LoadTracks' done(Accepted) makes it true.
    setResult(QDialog::Rejected);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    return RunModal(*this);
}

void TfSFXdb::BuildTree(const QList<TSfxTreeNode>& nodes) {
    // The nodes come sorted on every level, in the locale's order.
    tree->setUpdatesEnabled(false);
    tree->clear();
    AddNodes(nullptr, nodes);
    tree->setUpdatesEnabled(true);
}

void TfSFXdb::AddNodes(QTreeWidgetItem* parent, const QList<TSfxTreeNode>& nodes) {
    // All siblings of a level are added in one batch before their children, keeping the incoming
    // order.
    QList<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const TSfxTreeNode& node : nodes) {
        auto* item = new QTreeWidgetItem({node.Text});
        item->setData(0, tagRole, node.Tag);
        items.append(item);
    }
    if (parent)
        parent->addChildren(items);
    else
        tree->addTopLevelItems(items);
    // items[i] belongs to nodes[i], since both lists were built in the same order.
    for (qsizetype i = 0; i < nodes.size(); ++i)
        AddNodes(items[i], nodes[i].Children);
}

bool TfSFXdb::LoadTracks(int dbId) {
    const bool loaded = client_.LoadTracks(dbId);
    if (loaded)
        done(QDialog::Accepted); // closes the dialog when it is shown
    return loaded;
}

void TfSFXdb::treeMouseUp(QTreeWidgetItem* item) {
    // Only a selected item counts.
    if (!item || !item->isSelected())
        return;
    const int tag = item->data(0, tagRole).toInt();
    if (tag < 0)
        return; // a producer or a series
    // The CD name is the node's own text and the series is its parent's text; a top-level node has
    // no series.
    client_.CD = item->text(0);
    client_.Series = item->parent() ? item->parent()->text(0) : QString();
    LoadTracks(tag);
}
