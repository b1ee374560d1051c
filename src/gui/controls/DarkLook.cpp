/*
 * Builds the dark grey palette and installs it for the whole application on the Fusion style.
 * DarkPalette sets the colour roles of the active state, then overrides the text roles of the
 * disabled state with a lighter grey. ApplyDarkLook applies both to the application.
 */
#include "gui/controls/DarkLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

QPalette DarkPalette() {
    QPalette palette;
    const QColor window(40, 40, 40);
    // The darker base colour lies under text fields and tooltips, the window colour under panels.
    const QColor base(23, 23, 23);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(59, 59, 59));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(59, 59, 59));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(90, 110, 140));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A hint in an empty field is read before anything is typed: not too faint.
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    // One grey for every disabled text role, so disabled buttons, labels and fields look the same.
    const QColor disabled(170, 170, 170);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, disabled);
    return palette;
}

void ApplyDarkLook(QApplication& application) {
    // Fusion draws its controls from the palette's colours, so the dark colours reach the standard
    // controls.
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setPalette(DarkPalette());
}
