/*
 * A tool-window dialog that edits one description. Edit fills the field with the current text and
 * labels it with the track number, counted from 1. It centres the box on the parent's window and
 * runs it modally. The text is written back only when the dialog is accepted.
 */
#include "gui/naming/TfEditDescription.h"

#include "gui/controls/TDarkButton.h"
#include "gui/controls/TDialogButtonRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfEditDescription::TfEditDescription(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName("TfEditDescription");
    setWindowTitle("Edit description");
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    lblTrack = new QLabel(this);
    lblTrack->setObjectName("lblTrack");
    layout->addWidget(lblTrack);
    editDescription = new QLineEdit(this);
    editDescription->setObjectName("editDescription");
    layout->addWidget(editDescription);
    auto* buttons = new TDialogButtonRow(this, "Ok", "btnOk");
    btnOk = buttons->AcceptButton;
    btnCancel = buttons->CancelButton;
    layout->addLayout(buttons);
    connect(editDescription, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(btnOk, &QAbstractButton::clicked, this, &QDialog::accept);
}

bool TfEditDescription::Edit(int row, QString& description) {
    // Row 0 shows "Track 1".
    lblTrack->setText(QStringLiteral("Track %1").arg(row + 1));
    editDescription->setText(description);
    // Everything is selected, so typing replaces the whole old description.
    editDescription->selectAll();
    // The box is sized before centring, so the centre is worked out from its final size.
    adjustSize();
    if (parentWidget()) {
        QRect frame = geometry();
        frame.moveCenter(parentWidget()->window()->geometry().center());
        move(frame.topLeft());
    }
    if (exec() != QDialog::Accepted)
        return false;
    description = editDescription->text();
    return true;
}
