/*
 * An event filter shared by panels that maps each served line edit to its suggestion box. It
 * forwards key releases to the field's box. It disables the play/pause action while a field has
 * focus, and on focus loss enables it again and hides every box. It never consumes an event.
 */
#include "gui/controls/TSuggestionFields.h"

#include "gui/controls/TLongAutoCompleteListBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

TSuggestionFields::TSuggestionFields(QAction* playPause, QObject* parent)
    : QObject(parent), playPause_(playPause) {}

void TSuggestionFields::Serve(QLineEdit* field, TLongAutoCompleteListBox* box) {
    // Serving a field again replaces its box in the map.
    boxes_[field] = box;
    field->installEventFilter(this);
}

void TSuggestionFields::HideAll() {
    for (const auto& [field, box] : boxes_)
        box->hide();
}

bool TSuggestionFields::eventFilter(QObject* watched, QEvent* event) {
    const auto served = boxes_.find(watched);
    // Events from objects that were never served are ignored.
    if (served == boxes_.end())
        return false;
    switch (event->type()) {
    case QEvent::KeyRelease:
        served->second->FieldKeyReleased(static_cast<QLineEdit*>(watched),
                                         static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::FocusIn:
        if (playPause_)
            playPause_->setEnabled(false);
        break;
    case QEvent::FocusOut:
        if (playPause_)
            playPause_->setEnabled(true);
        // Hides every box, not only the one of the field left behind.
        HideAll();
        break;
    default:
        break;
    }
    // Returning false lets the field handle every event itself, keys included.
    return false;
}
