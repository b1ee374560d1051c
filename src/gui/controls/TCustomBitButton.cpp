/*
 * Draws a button from up, down and disabled pixmaps, or from the shared dark face when no picture
 * is set, and turns left presses and releases into OnClick. A press marks pressed_ and, unless
 * DontMessWithDown is set, sets the down state, which ToggleMode flips instead. A release lifts
 * the down state only outside ToggleMode, and it emits OnClick when the press is still pending and
 * the release lands inside the button. A drag that begins after the press cancels the pending
 * click. SetAction hands the link the OnClick signal, the action and FollowAction as its callback.
 */
#include "gui/controls/TCustomBitButton.h"

#include "gui/controls/DarkPictures.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

TCustomBitButton::TCustomBitButton(QWidget* parent) : QWidget(parent) {
    setObjectName("BitButton");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TCustomBitButton::SetUpImage(const QPixmap& picture) {
    up_ = picture;
    // Starts from the current size, so a dimension that is 0 in the picture keeps its old value: a
    // 24×19 button given a 40×0 picture becomes 40×19.
    QSize size = this->size();
    if (picture.width() > 0)
        size.setWidth(picture.width());
    if (picture.height() > 0)
        size.setHeight(picture.height());
    // A fixed size pins the minimum and the maximum, so layouts cannot stretch the button away
    // from its picture.
    setFixedSize(size);
    update();
}

void TCustomBitButton::SetDownImage(const QPixmap& picture) {
    downPicture_ = picture;
    update();
}

void TCustomBitButton::SetDisabledImage(const QPixmap& picture) {
    disabled_ = picture;
    update();
}

void TCustomBitButton::SetDown(bool down) {
    // Repeated calls with the same state cost no repaint.
    if (down_ == down)
        return;
    down_ = down;
    update();
}

void TCustomBitButton::SetAction(QAction* action) {
    action_.Set(this, &TCustomBitButton::OnClick, action, [this] { FollowAction(); });
}

void TCustomBitButton::FollowAction() {
    // Only the link calls this, after an action was set, so Action() is not expected to be null
    // here.
    setEnabled(action_.Action()->isEnabled());
    setToolTip(action_.Action()->text());
}

QSize TCustomBitButton::sizeHint() const {
    return up_.isNull() ? QSize(24, 19) : up_.size();
}

void TCustomBitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The down picture is used only when it exists, so a button with just an up picture still
    // shows that picture while down.
    const QPixmap& shown = down_ && !downPicture_.isNull() ? downPicture_ : up_;
    if (shown.isNull())
        PaintDarkFace(painter, rect(), down_);
    else
        painter.drawPixmap(0, 0, shown);
    // The disabled picture is drawn over the face, not in place of it.
    if (!isEnabled())
        painter.drawPixmap(0, 0, disabled_.isNull() ? DarkDisabledPicture(size()) : disabled_);
}

void TCustomBitButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Remembers that the left press started on this button; the release needs this before it
    // counts as a click.
    pressed_ = true;
    if (CanDrag)
        drag_.Arm(event->position().toPoint());
    // With DontMessWithDown set, the program alone owns the down state.
    if (!DontMessWithDown)
        SetDown(ToggleMode ? !down_ : true);
    update();
}

void TCustomBitButton::mouseMoveEvent(QMouseEvent* event) {
    if (drag_.BeginsDragAt(event->position().toPoint())) {
        // Once the drag has begun, the later release is not a click.
        pressed_ = false; // a drag is not a click
        emit OnStartDrag();
    }
}

void TCustomBitButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Every left release ends the armed drag, so the next drag needs a new press.
    drag_.Disarm();
    // In ToggleMode the state the press chose stays after the release.
    if (!DontMessWithDown && !ToggleMode)
        SetDown(false);
    update();
    // Releasing outside the button after pressing it cancels the click, as with standard buttons.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit OnClick();
}

void TCustomBitButton::leaveEvent(QEvent* event) {
    // Emits before the base handler runs.
    emit OnMouseLeave();
    QWidget::leaveEvent(event);
}
