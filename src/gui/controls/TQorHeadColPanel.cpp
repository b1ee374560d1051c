/*
 * A header panel that can collapse to its head strip. Its height is either automatic or pinned by
 * panelHeight_, which sizeHint and minimumSizeHint use while AutoSize is off. Rolling up saves the
 * height, the AutoSize setting and the minimum height, then pins the panel to its head height.
 * Unrolling restores those values, falling back to UnrolledHeightWithoutMemory for a panel that
 * was never laid out. A left release on the head toggles the state.
 */
#include "gui/controls/TQorHeadColPanel.h"

#include <QMouseEvent>

#include <algorithm>

TQorHeadColPanel::TQorHeadColPanel(const QString& caption, QWidget* parent)
    : TqorHeaderPanel(caption, parent) {
    // A fixed vertical policy makes layouts use the sizeHint height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TQorHeadColPanel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    updateGeometry();
}

void TQorHeadColPanel::SetPanelHeight(int height) {
    panelHeight_ = height;
    // Resizes at once and tells the layout to ask for the new hints.
    resize(width(), height);
    updateGeometry();
}

QSize TQorHeadColPanel::sizeHint() const {
    QSize hint = TqorHeaderPanel::sizeHint();
    if (!autoSize_ && panelHeight_)
        hint.setHeight(*panelHeight_);
    return hint;
}

QSize TQorHeadColPanel::minimumSizeHint() const {
    QSize hint = TqorHeaderPanel::minimumSizeHint();
    // Takes the lower of the two, so a pinned panel may be shorter than its contents.
    if (!autoSize_ && panelHeight_)
        hint.setHeight(std::min(hint.height(), *panelHeight_));
    return hint;
}

void TQorHeadColPanel::SetRolledUp(bool rolledUp) {
    if (DontCollapse || rolledUp == rolledUp_)
        return;
    if (rolledUp)
        RollUp();
    else
        Unroll();
    // Set after RollUp, which reads autoSize_ before turning it off.
    rolledUp_ = rolledUp;
    emit RolledUpChanged(rolledUp);
}

void TQorHeadColPanel::RollUp() {
    // A panel that was never laid out has no height worth remembering.
    unrolled_.Height = testAttribute(Qt::WA_Resized) ? std::optional<int>(height()) : std::nullopt;
    unrolled_.AutoSize = autoSize_;
    unrolled_.MinimumHeight = minimumHeight();
    // Lowers the minimum so the panel can shrink to its head.
    setMinimumHeight(RolledMinimumHeight);
    // AutoSize is off before SetPanelHeight, so the hints use the pinned head height.
    autoSize_ = false;
    SetPanelHeight(HeadHeight());
}

void TQorHeadColPanel::Unroll() {
    setMinimumHeight(unrolled_.MinimumHeight);
    autoSize_ = unrolled_.AutoSize;
    SetPanelHeight(unrolled_.Height.value_or(UnrolledHeightWithoutMemory));
}

void TQorHeadColPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Only releases above HeadHeight toggle; the base handler still gets every release and may
    // emit OnClick too.
    if (event->button() == Qt::LeftButton && event->position().y() < HeadHeight())
        SetRolledUp(!rolledUp_);
    TqorHeaderPanel::mouseReleaseEvent(event);
}
