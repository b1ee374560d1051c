/*
 * A panel with a head strip and a body, each drawn from pixmaps when they are set and by the
 * shared dark painting functions otherwise. The head height comes from the head picture, or
 * PaintedHeadHeight without one, and contents margins keep children below it. That is why
 * SetHeadBitmap refreshes the margins. The caption is drawn bold on the head at CapFontSize in
 * CapColor, starting at CaptionOffet. Left releases inside emit OnClick, and leaving emits
 * OnMouseLeave.
 */
#include "gui/controls/TqorHeaderPanel.h"

#include "gui/controls/DarkPictures.h"

#include <QMouseEvent>
#include <QPainter>

TqorHeaderPanel::TqorHeaderPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setObjectName("HeaderPanel");
    // Set in the constructor so children start below the head before any picture arrives.
    KeepHeadFree();
}

void TqorHeaderPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TqorHeaderPanel::SetLeftBitmap(const QPixmap& picture) {
    left_ = picture;
    update();
}

void TqorHeaderPanel::SetRightBitmap(const QPixmap& picture) {
    right_ = picture;
    update();
}

void TqorHeaderPanel::SetHeadBitmap(const QPixmap& picture) {
    head_ = picture;
    KeepHeadFree();
    update();
}

void TqorHeaderPanel::SetBodyBitmap(const QPixmap& picture) {
    body_ = picture;
    update();
}

void TqorHeaderPanel::SetShadowBitmap(const QPixmap& picture) {
    shadow_ = picture;
    update();
}

int TqorHeaderPanel::HeadHeight() const {
    return head_.isNull() ? PaintedHeadHeight : head_.height();
}

void TqorHeaderPanel::KeepHeadFree() {
    // Example: a 20-pixel head gives a top margin of 22 and 4 on every other side.
    setContentsMargins(4, HeadHeight() + 2, 4, 4);
}

void TqorHeaderPanel::paintEvent(QPaintEvent*) {
    // Paints into one buffer (widgets are double-buffered), so rolling never flickers.
    QPainter painter(this);
    const int head = HeadHeight();
    // The body runs from the bottom of the head to the bottom of the panel.
    const QRect bodyRect(0, head, width(), height() - head);
    if (body_.isNull())
        PaintHeaderBody(painter, bodyRect);
    else
        painter.drawPixmap(bodyRect, body_);
    if (head_.isNull()) {
        PaintHeaderHead(painter, QRect(0, 0, width(), head));
    } else {
        painter.drawPixmap(0, 0, left_);
        // The head picture stretches between the left and right end pictures; missing ends have
        // width 0, so the head then spans the whole width.
        painter.drawPixmap(QRect(left_.width(), 0, width() - left_.width() - right_.width(), head),
                           head_);
        painter.drawPixmap(width() - right_.width(), 0, right_);
    }
    // Drawn after the head and body, just below the head, stretched to the width at its own
    // height.
    if (!shadow_.isNull())
        painter.drawPixmap(QRect(0, head, width(), shadow_.height()), shadow_);
    // The caption is drawn last so it lies on top of every picture.
    QFont captionFont("Arial");
    captionFont.setBold(true);
    captionFont.setPointSize(CapFontSize);
    painter.setFont(captionFont);
    painter.setPen(CapColor);
    // Insets the caption 2 pixels from the top and keeps it within the head.
    painter.drawText(QRect(CaptionOffet, 2, width() - CaptionOffet, head - 2),
                     Qt::AlignLeft | Qt::AlignTop, caption_);
}

void TqorHeaderPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release after dragging out of the panel emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
    QWidget::mouseReleaseEvent(event);
}

void TqorHeaderPanel::leaveEvent(QEvent* event) {
    emit OnMouseLeave();
    QWidget::leaveEvent(event);
}
