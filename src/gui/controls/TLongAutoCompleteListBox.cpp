/*
 * A list widget that floats below whichever line edit it serves and offers entries from the
 * history. On each key release, FieldKeyReleased switches to that edit and refills the list from
 * LongSuggestions over the history and the edit's text. It then hides on Enter or takes the first
 * item on Down. Both a click on an item and AcceptFirst copy the text into the edit, put the
 * cursor at its end and hide the list. Taking no focus keeps typing in the edit.
 */
#include "gui/controls/TLongAutoCompleteListBox.h"

#include "core/app/THistoryList.h"
#include "core/controls/LongSuggestions.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {
// Longer lists scroll within these rows.
const int mostRowsShown = 8;
} // namespace

TLongAutoCompleteListBox::TLongAutoCompleteListBox(THistoryList& history, QWidget* parent)
    : QListWidget(parent), history_(history) {
    setObjectName("AutoCompleteListBox");
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFont(QFont("Arial", 8));
    setStyleSheet("QListWidget { background: #171717; color: white; border: 1px solid black; }");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

void TLongAutoCompleteListBox::AddToHistory(const QString& text) {
    history_.Add(text);
}

void TLongAutoCompleteListBox::UpdateSuggestions() {
    // With no edit there is neither text to match nor a place to show the list.
    if (!edit_)
        return;
    clear();
    const TSuggestions suggestions = LongSuggestions(history_.Entries(), edit_->text());
    switch (suggestions.Change) {
    case TSuggestionBoxChange::KeepAsIs:
        return;
    case TSuggestionBoxChange::Hide:
        hide();
        return;
    case TSuggestionBoxChange::Show:
        addItems(suggestions.Items);
        PlaceBelowEdit();
        show();
        // Raising puts the list above sibling widgets it overlaps below the edit.
        raise();
        return;
    }
}

void TLongAutoCompleteListBox::PlaceBelowEdit() {
    // Goes through global coordinates because the edit and the box may have different parents.
    const QPoint below = edit_->mapToGlobal(QPoint(0, edit_->height()));
    const QPoint topLeft = parentWidget() ? parentWidget()->mapFromGlobal(below) : below;
    const int rows = std::min(count(), mostRowsShown);
    // The floor of 1 keeps the height positive if the row hint is 0 or −1. Example: 12
    // suggestions, 14-pixel rows and a 1-pixel frame give 8 × 14 + 2 = 114.
    const int rowHeight = std::max(1, sizeHintForRow(0));
    setGeometry(QRect(topLeft, QSize(edit_->width(), rows * rowHeight + 2 * frameWidth())));
}

void TLongAutoCompleteListBox::AcceptFirst() {
    if (!Shown() || count() == 0 || !edit_)
        return;
    setCurrentRow(0);
    TakeSuggestion(item(0)->text());
}

void TLongAutoCompleteListBox::FieldKeyReleased(QLineEdit* field, int key) {
    SetEdit(field);
    UpdateSuggestions();
    // Enter hides even a list that was just shown, so submitting the field leaves no list behind.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        hide();
    else if (key == Qt::Key_Down)
        AcceptFirst();
}

void TLongAutoCompleteListBox::mousePressEvent(QMouseEvent* event) {
    const QListWidgetItem* pressed = itemAt(event->position().toPoint());
    if (pressed && edit_)
        TakeSuggestion(pressed->text());
    // Accepting without calling the base handler keeps the press from selecting an item or moving
    // the focus.
    event->accept();
}

void TLongAutoCompleteListBox::TakeSuggestion(const QString& text) {
    edit_->setText(text);
    edit_->setCursorPosition(int(text.size()));
    hide();
}
