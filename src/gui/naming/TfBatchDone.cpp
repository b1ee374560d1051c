/*
 * Builds a frameless report box: a bold heading, a statistics label, a read-only list of failures
 * and an OK button that accepts. The failures list stays hidden until SetFailures gets a non-empty
 * list. Each call of SetFailures resizes the box to fit. The box has no title bar, so a
 * left-button press on its background starts a system move through the window handle.
 */
#include "gui/naming/TfBatchDone.h"

#include "gui/controls/TNewDarkButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWindow>

TfBatchDone::TfBatchDone(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("TfBatchDone");
    setStyleSheet("TfBatchDone { border: 1px solid black; }");
    auto* layout = new QVBoxLayout(this);
    lblHeading = new QLabel("Rename / Tag:", this);
    lblHeading->setObjectName("lblHeading");
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    layout->addWidget(lblHeading);
    lblStats = new QLabel("Sounds processed OK", this);
    lblStats->setObjectName("lblStats");
    layout->addWidget(lblStats);
    memoFailures = new QPlainTextEdit(this);
    memoFailures->setObjectName("memoFailures");
    memoFailures->setReadOnly(true);
    // Long reasons wrap: no one should scroll sideways to read why a file failed.
    memoFailures->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoFailures->setMinimumSize(420, 120);
    memoFailures->hide();
    layout->addWidget(memoFailures, 1);
    btnOK = new TNewDarkButton("OK", this);
    btnOK->setObjectName("btnOK");
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    connect(btnOK, &QAbstractButton::clicked, this, &QDialog::accept);
    setMinimumWidth(220);
}

void TfBatchDone::SetStatistics(const QString& text) {
    lblStats->setText(text);
}

void TfBatchDone::SetFailures(const QStringList& failures) {
    // Joining with newlines gives one failed file per line. Example: two entries give a two-line
    // text.
    memoFailures->setPlainText(failures.join('\n'));
    memoFailures->setVisible(!failures.isEmpty());
    // The box shrinks or grows when the list hides or shows. With an empty list it keeps only the
    // heading, the statistics and OK.
    adjustSize();
}

void TfBatchDone::mousePressEvent(QMouseEvent* event) {
    // Without a frame, the box moves by a drag anywhere on its background.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    // The base handler still runs, so the dialog's own press handling is kept.
    QDialog::mousePressEvent(event);
}
