/*
 * A frameless dialog that the user resizes from zones along its edges. It filters the mouse events
 * of its own QWindow. Moving the pointer sets the resize cursor over a zone. A left press in a
 * zone asks the platform to resize; if the platform refuses, the dialog records the edges, the
 * press point and its geometry. Later moves then set a geometry from TBorderSizing::Resized, and
 * the release clears the edges. A maximised or full-screen dialog offers no zones.
 */
#include "gui/controls/TNoBorderSizeForm.h"

#include "core/controls/TBorderSizing.h"

#include <QMouseEvent>
#include <QWindow>

TNoBorderSizeForm::TNoBorderSizeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    const int zone = TBorderSizing::EdgeZone;
    // Margins as wide as the zones keep child widgets from covering them.
    setContentsMargins(zone, zone, zone, zone);
}

void TNoBorderSizeForm::showEvent(QShowEvent* event) {
    // The window's own events come before any child sees them, so the zones work whatever
    // the contents are.
    if (windowHandle() && windowHandle() != watchedWindow_) {
        // The handle can change between shows, so the filter goes on each new one.
        watchedWindow_ = windowHandle();
        watchedWindow_->installEventFilter(this);
    }
    QDialog::showEvent(event);
}

bool TNoBorderSizeForm::FillsScreen() const {
    return isMaximized() || isFullScreen();
}

bool TNoBorderSizeForm::eventFilter(QObject* watched, QEvent* event) {
    // Objects other than the window get the base filtering.
    if (watched != watchedWindow_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        PointerMoved(static_cast<QMouseEvent*>(event));
        // While sizing by hand, moves are consumed so children see no drag; otherwise they pass
        // on.
        return SizingByHand();
    case QEvent::MouseButtonPress:
        return PointerPressed(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        // A release passes through unless it ends a hand sizing.
        if (!SizingByHand())
            return false;
        PointerReleased();
        return true;
    default:
        return false;
    }
}

void TNoBorderSizeForm::PointerMoved(QMouseEvent* event) {
    if (SizingByHand()) {
        // Travel is measured in global coordinates because dragging the left or top edge moves the
        // window, which would shift local ones.
        const QPoint travel = event->globalPosition().toPoint() - pressPoint_;
        // Each step starts from the geometry at the press, so steps never accumulate error.
        setGeometry(TBorderSizing::Resized(startGeometry_, sizingEdges_, travel, minimumSize()));
        return;
    }
    const Qt::Edges edges =
        FillsScreen() ? Qt::Edges() : TBorderSizing::EdgesAt(event->position().toPoint(), size());
    if (edges)
        setCursor(TBorderSizing::CursorFor(edges));
    else
        unsetCursor();
}

bool TNoBorderSizeForm::PointerPressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || FillsScreen())
        return false;
    const Qt::Edges edges = TBorderSizing::EdgesAt(event->position().toPoint(), size());
    if (!edges)
        return false;
    // When the platform takes over, the press is consumed and sizingEdges_ stays empty, so later
    // moves and the release pass through.
    if (watchedWindow_->startSystemResize(edges))
        return true;
    // No window manager to ask (bare X, some test servers): follow the pointer ourselves.
    sizingEdges_ = edges;
    pressPoint_ = event->globalPosition().toPoint();
    startGeometry_ = geometry();
    setCursor(TBorderSizing::CursorFor(edges));
    return true;
}

void TNoBorderSizeForm::PointerReleased() {
    // Empty edges end SizingByHand.
    sizingEdges_ = Qt::Edges();
    unsetCursor();
}
