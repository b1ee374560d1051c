/*
 * A plain-text label that keeps the whole path and shows it elided in the middle to fit its
 * current width. The elided text is recomputed on every path change and every resize.
 */
#include "gui/controls/TElidedPathLabel.h"

TElidedPathLabel::TElidedPathLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText); // a folder named "<b>" shows as it is
    // An ignored horizontal policy lets layouts make the label narrower than its text, which the
    // elision then absorbs.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 2);
}

void TElidedPathLabel::SetPath(const QString& path) {
    path_ = path;
    setToolTip(path);
    ShowElided();
}

void TElidedPathLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowElided();
}

void TElidedPathLabel::ShowElided() {
    // A tiny widget can have a negative contents width, so the width is clamped at 0.
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(contentsRect().width(), 0)));
}
