/*
 * Builds the menu once from named actions: its own "Edit description" action first, then the tag
 * action and a Mark/Select submenu. Names with no action are skipped.
 */
#include "gui/list/TSoundListContextMenu.h"

TSoundListContextMenu::TSoundListContextMenu(
    const std::function<QAction*(const char*)>& actionNamed, QWidget* parent)
    : QMenu(parent), editDescription_(addAction(QStringLiteral("Edit description"))) {
    if (QAction* tagSelected = actionNamed("acTagSelected"))
        addAction(tagSelected);
    QMenu* markSelect = addMenu(QStringLiteral("Mark/Select"));
    for (const char* name : {"acMarkAll", "acUnmarkAll", "acMarkSel", "acSelAll", "acDeselAll"}) {
        if (QAction* action = actionNamed(name))
            markSelect->addAction(action);
    }
}
