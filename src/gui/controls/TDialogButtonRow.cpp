/*
 * A horizontal layout that creates the accepting button and the Cancel button as children of the
 * dialog, placed to the right of a stretch or of the given left widget. Only Cancel is wired, to
 * reject; the caller connects AcceptButton.
 */
#include "gui/controls/TDialogButtonRow.h"

#include "gui/controls/TDarkButton.h"

#include <QDialog>

TDialogButtonRow::TDialogButtonRow(QDialog* dialog, const QString& acceptCaption,
                                   const QString& acceptName, QWidget* left) {
    // Stretch factor 1 lets the left widget take all free room and push the two buttons to the
    // right edge.
    if (left)
        addWidget(left, 1);
    else
        addStretch();
    AcceptButton = new TDarkButton(acceptCaption, dialog);
    AcceptButton->setObjectName(acceptName);
    CancelButton = new TDarkButton("Cancel", dialog);
    CancelButton->setObjectName("btnCancel");
    addWidget(AcceptButton);
    addWidget(CancelButton);
    connect(CancelButton, &QAbstractButton::clicked, dialog, &QDialog::reject);
}
