/*
 * Follows one folder in the folder tree for at most three seconds. Each folder load on its path,
 * and each model re-sort, schedules a scroll to it. Once the folder's parent has loaded and a sort
 * follows, following ends. Follow restarts the clock and clears the parent flag; Stop or the
 * timeout ends following.
 */
#include "gui/app/TFolderTreeFollower.h"

#include "gui/naming/TFolderBrowseModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QTreeView>

namespace {
constexpr qint64 FollowAtMostMs = 3000; // what the tree does later is the user's business
} // namespace

TFolderTreeFollower::TFolderTreeFollower(QTreeView* tree, TFolderBrowseModel* model, QObject* parent)
    : QObject(parent), tree_(tree), model_(model) {
    connect(model_, &TFolderBrowseModel::directoryLoaded, this, &TFolderTreeFollower::Loaded);
    connect(model_, &TFolderBrowseModel::layoutChanged, this, &TFolderTreeFollower::Sorted);
}

void TFolderTreeFollower::Follow(const QString& folder) {
    folder_ = QDir::cleanPath(folder);
    since_.start();
    siblingsLoaded_ = false;
}

void TFolderTreeFollower::ShowCurrentOnceLaidOut() {
    QTimer::singleShot(0, tree_, [this] { tree_->scrollTo(tree_->currentIndex()); });
}

// The time limit is checked only when a signal arrives; no timer ends the follow by itself.
bool TFolderTreeFollower::Following() {
    if (!folder_.isEmpty() && since_.elapsed() > FollowAtMostMs)
        folder_.clear();
    return !folder_.isEmpty();
}

void TFolderTreeFollower::Loaded(const QString& loadedFolder) {
    if (!Following())
        return;
    const QString loaded = QDir::cleanPath(loadedFolder);
    const QString parent = QFileInfo(folder_).path();
    const QString loadedWithSlash = loaded.endsWith(u'/') ? loaded : loaded + u'/';
    // Only the folder's parent or a folder on its path counts. The added slash keeps "/a/b" from
    // matching a followed "/a/bc": "/a/bc" does not start with "/a/b/".
    if (loaded != parent && !folder_.startsWith(loadedWithSlash))
        return;
    // Once set, the flag stays set until the next Follow.
    siblingsLoaded_ = siblingsLoaded_ || loaded == parent;
    ScrollSoon();
}

void TFolderTreeFollower::Sorted() {
    if (!Following())
        return;
    ScrollSoon();
    if (siblingsLoaded_)
        folder_.clear(); // read and in order: the folder stays where it is now
}

void TFolderTreeFollower::ScrollSoon() {
    // After the model has sorted the rows it has just added.
    QTimer::singleShot(0, tree_, [this, folder = folder_] { tree_->scrollTo(model_->index(folder)); });
}
