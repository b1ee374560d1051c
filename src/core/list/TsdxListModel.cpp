/*
 * Keeps one small item per sound, plus a sorted vector of expanded rows, and announces each change
 * through dataChanged with the roles it touched. Rebuild seeds each row's progress snapshot from
 * its sound, so TakeRowsToRepaint reports only later changes and animating conversions. Row access
 * uses at(), so a row out of range throws std::out_of_range.
 */
#include "core/list/TsdxListModel.h"

#include "core/app/TSoundList.h"
#include "core/app/tsound.h"

#include <algorithm>

TsdxListModel::TsdxListModel(QObject* parent) : QAbstractListModel(parent) {}

void TsdxListModel::Rebuild(const TSoundList* sounds) {
    beginResetModel();
    items_.clear();
    expanded_.clear();
    if (sounds) {
        // Sounds beyond MaxRows get no row: a list of 150,000 sounds yields 100,000 rows.
        const int count = std::min(sounds->Count(), MaxRows);
        items_.resize(size_t(count));
        for (int row = 0; row < count; ++row) {
            TsdxListItem& item = items_[size_t(row)];
            item.sound = sounds->Ref(row);
            item.LastStatus = quint8(item.sound->Status);
            item.LastCopyCount = item.sound->CopyCount;
        }
    }
    // Gives back the capacity left over from a larger earlier list.
    items_.shrink_to_fit();
    endResetModel();
}

void TsdxListModel::SetChecked(int row, bool checked) {
    items_.at(size_t(row)).Checked = checked;
    RowsChanged(row, row, {Qt::CheckStateRole});
}

void TsdxListModel::SetAllChecked(bool checked) {
    for (TsdxListItem& item : items_)
        item.Checked = checked;
    // On an empty list, RowsChanged rejects the range 0 to -1, so no signal is sent.
    RowsChanged(0, Count() - 1, {Qt::CheckStateRole});
}

void TsdxListModel::SetChecked(const std::vector<int>& rows, bool checked) {
    if (rows.empty())
        return;
    for (int row : rows)
        items_.at(size_t(row)).Checked = checked;
    // One dataChanged covers the span from the lowest row given to the highest, including
    // unchanged rows in between.
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    RowsChanged(*first, *last, {Qt::CheckStateRole});
}

QList<TSoundRef> TsdxListModel::CheckedSounds() const {
    QList<TSoundRef> sounds;
    for (const TsdxListItem& item : items_) {
        if (item.Checked)
            sounds.append(item.sound);
    }
    return sounds;
}

bool TsdxListModel::IsExpanded(int row) const {
    return std::binary_search(expanded_.begin(), expanded_.end(), row);
}

void TsdxListModel::SetExpanded(int row, bool expanded) {
    // lower_bound gives both the membership test and the insertion point, which keeps expanded_
    // sorted and free of duplicates, as binary_search in IsExpanded needs.
    auto place = std::lower_bound(expanded_.begin(), expanded_.end(), row);
    const bool isExpanded = place != expanded_.end() && *place == row;
    if (expanded == isExpanded)
        return;
    if (expanded)
        expanded_.insert(place, row);
    else
        expanded_.erase(place);
    RowsChanged(row, row, {ExpandedRole});
}

void TsdxListModel::CollapseAll() {
    // Iterates over a copy, because SetExpanded erases from expanded_ while the loop runs.
    const std::vector<int> rows = expanded_;
    for (int row : rows)
        SetExpanded(row, false);
}

std::vector<int> TsdxListModel::TakeRowsToRepaint() {
    std::vector<int> rows;
    for (size_t row = 0; row < items_.size(); ++row) {
        TsdxListItem& item = items_[row];
        const TSoundStatus status = item.sound->Status;
        const int percent = item.sound->CopyCount;
        // A conversion without a percentage is reported on every call, so its row repaints on each
        // call while its dots animate.
        const bool animates = status == ssConverting && percent <= 0;
        const bool percentMoved =
            (status == ssRipping || status == ssConverting) && percent != item.LastCopyCount;
        // A change of status is reported for any status, but a change of percentage only while
        // ripping or converting. Updating the snapshot reports each change once.
        if (status != item.LastStatus || percentMoved || animates) {
            item.LastStatus = quint8(status);
            item.LastCopyCount = percent;
            rows.push_back(int(row));
        }
    }
    return rows;
}

int TsdxListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant TsdxListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return QVariant();
    const TsdxListItem& item = items_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return item.sound->Description;
    case Qt::CheckStateRole:
        return item.Checked ? Qt::Checked : Qt::Unchecked;
    case SoundRole:
        // The row carries a raw pointer to the sound, not its shared reference.
        return QVariant::fromValue(static_cast<void*>(item.sound.get()));
    case ExpandedRole:
        return IsExpanded(index.row());
    default:
        return QVariant();
    }
}

bool TsdxListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= Count() || role != Qt::CheckStateRole)
        return false;
    // Any state other than Qt::Checked, Qt::PartiallyChecked included, clears the mark.
    SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TsdxListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

void TsdxListModel::RowsChanged(int first, int last, const QList<int>& roles) {
    if (first <= last)
        emit dataChanged(index(first), index(last), roles);
}
