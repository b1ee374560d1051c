/*
 * Builds the Producer > Series > CD tree in two passes. Build first inserts each record into a
 * temporary TBuildNode tree, whose hash finds existing producers and series by their text.
 * SortedNodes then copies that tree recursively into TSfxTreeNode lists, sorted by a
 * case-insensitive collator. Records whose id is not an integer are left out and reported in
 * Errors.
 */
#include "core/services/TSfxDbTree.h"

#include "core/services/TSfxDbDocument.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The tree while it is built: children are found by their text in a hash, as a linear search
// over thousands of series would be quadratic.
struct TBuildNode {
    QString text;
    int tag = -1;
    std::vector<std::unique_ptr<TBuildNode>> children;
    QHash<QString, TBuildNode*> byText;

    TBuildNode* FindOrAdd(const QString& childText) {
        if (TBuildNode* found = byText.value(childText))
            return found;
        return Add(childText, -1);
    }
    // Add always appends a new child, so CDs that share a caption under one series are each kept;
    // the hash then points at the latest one.
    TBuildNode* Add(const QString& childText, int childTag) {
        children.push_back(std::make_unique<TBuildNode>());
        TBuildNode* child = children.back().get();
        child->text = childText;
        child->tag = childTag;
        byText.insert(childText, child);
        return child;
    }
};

QList<TSfxTreeNode> SortedNodes(const TBuildNode& parent, const QCollator& collator) {
    QList<TSfxTreeNode> nodes;
    nodes.reserve(qsizetype(parent.children.size()));
    for (const auto& child : parent.children)
        nodes.append({child->text, child->tag, SortedNodes(*child, collator)});
    // The sort is stable, so texts the collator rates equal keep the order in which the records
    // came.
    std::stable_sort(nodes.begin(), nodes.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.Text, b.Text) < 0;
    });
    return nodes;
}
} // namespace

QString TSfxDbTree::Caption(const QString& title, const QString& language) {
    // "Foo" with "German" gives "Foo (German)"; "English" in any case, or no language, gives just
    // "Foo".
    if (language.isEmpty() || language.toLower() == "english")
        return title;
    return title + " (" + language + ")";
}

TSfxDbTree::TTree TSfxDbTree::Build(const QList<TSfxDbRecord>& records) {
    TTree tree;
    TBuildNode root;
    for (const TSfxDbRecord& record : records) {
        int id = 0;
        if (!TSfxDbDocument::ParseInteger(record.IdText, id)) {
            tree.Errors.append(QString("The database id \"%1\" of \"%2\" is no number")
                                   .arg(record.IdText, record.Title));
            continue;
        }
        // A record without a producer puts its series directly under the root.
        TBuildNode* parent = record.Producer.isEmpty() ? &root : root.FindOrAdd(record.Producer);
        TBuildNode* series = parent->FindOrAdd(record.Series);
        series->Add(Caption(record.Title, record.Language), id);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as characters, so "Vol 10" sorts before "Vol 9".
    collator.setNumericMode(false);
    tree.Nodes = SortedNodes(root, collator);
    return tree;
}
