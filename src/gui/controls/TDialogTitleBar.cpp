/*
 * A 19-pixel strip on a near-black background, with a bold caption label on the left, a stretch,
 * and a close tool button on the right. The close button rejects the window when it is a QDialog
 * and closes it otherwise. A left press on the strip hands the move to the window system.
 */
#include "gui/controls/TDialogTitleBar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

TDialogTitleBar::TDialogTitleBar(const QString& caption, QWidget* parent) : QWidget(parent) {
    setObjectName("TitleBar");
    setFixedHeight(19);
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, QColor(23, 23, 23));
    setPalette(strip);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(0);
    lblCaption = new QLabel(caption, this);
    lblCaption->setObjectName("lblCaption");
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    layout->addWidget(lblCaption);
    layout->addStretch();
    btnClose = new QToolButton(this);
    btnClose->setObjectName("btnClose");
    btnClose->setText(QString::fromUtf8("\u00d7"));
    btnClose->setAutoRaise(true);
    // Matches the bar's fixed height, so the button fills the strip.
    btnClose->setFixedSize(24, 19);
    layout->addWidget(btnClose);
    connect(btnClose, &QToolButton::clicked, this, [this] {
        // Rejecting rather than closing gives the dialog the same result as Cancel.
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->reject();
        else
            window()->close();
    });
}

void TDialogTitleBar::mousePressEvent(QMouseEvent* event) {
    // A window that has no native handle yet cannot be moved, so the press is only passed on.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
    // The base handler still gets the press, whether or not a move started.
    QWidget::mousePressEvent(event);
}
