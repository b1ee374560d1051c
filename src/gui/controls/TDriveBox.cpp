/*
 * A combo box that emits PopupAboutToShow before opening its list, so listeners can refill the
 * items first; RefitOpenPopup reopens an open list.
 */
#include "gui/controls/TDriveBox.h"

#include <QAbstractItemView>

void TDriveBox::showPopup() {
    emit PopupAboutToShow();
    QComboBox::showPopup();
}

void TDriveBox::RefitOpenPopup() {
    if (!view()->isVisible())
        return;
    hidePopup();
    // Calls the base showPopup directly so that PopupAboutToShow is not emitted again.
    QComboBox::showPopup();
}
