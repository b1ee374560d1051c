/*
 * A dark push button on QAbstractButton. The constructor gives it a bold Arial 8 caption in white.
 * paintEvent draws the shared dark face for the press state and centres the caption, shifted one
 * pixel right and down while pressed. SetAction links clicked to a QAction, and FollowAction
 * copies the action's text, enabled state and tooltip.
 */
#include "gui/controls/TDarkButton.h"

#include "gui/controls/DarkPictures.h"

#include <QAction>
#include <QPainter>

#include <algorithm>

TDarkButton::TDarkButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    QFont captionFont("Arial", 8);
    captionFont.setBold(true);
    setFont(captionFont);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, Qt::white);
    setPalette(colours);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Down follows the press and the release; setDown repaints.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void TDarkButton::SetAction(QAction* action) {
    // The link calls FollowAction as the action changes.
    action_.Set(this, &QAbstractButton::clicked, action, [this] { FollowAction(); });
}

void TDarkButton::FollowAction() {
    setText(action_.Action()->text());
    setEnabled(action_.Action()->isEnabled());
    setToolTip(action_.Action()->toolTip());
}

QSize TDarkButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // Example: a caption 50 pixels wide in a font 13 pixels high gives 66×23; the height never
    // drops below 23.
    return QSize(metrics.horizontalAdvance(text()) + 16, std::max(23, metrics.height() + 8));
}

void TDarkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDarkFace(painter, rect(), isDown());
    // Bold is set again because a later setFont may have replaced the bold font.
    QFont captionFont = font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    // A disabled caption is always mid grey, whatever the palette says.
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), Qt::AlignCenter, text());
}
