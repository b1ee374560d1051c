/*
 * A frameless scroll area filled with one grey. The grey is applied to both the area and its
 * viewport. SetBrightness stores the value and maps it to the grey through GreyFor, while Color
 * reports the grey last applied.
 */
#include "gui/controls/TDarkPanel.h"

#include <QPalette>

TDarkPanel::TDarkPanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName("DarkPanel");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // 0x28 is 40, which is GreyFor(0), so the starting colour matches the starting brightness of
    // 0.
    ApplyColor(QColor(0x28, 0x28, 0x28));
}

QColor TDarkPanel::GreyFor(int brightness) {
    // The second modulo brings negatives into 0..255: −50 gives −10, then 246; 230 gives 270, then
    // 14.
    const int channel = ((brightness + 40) % 256 + 256) % 256;
    return QColor(channel, channel, channel);
}

void TDarkPanel::SetBrightness(int brightness) {
    brightness_ = brightness;
    ApplyColor(GreyFor(brightness));
}

void TDarkPanel::ApplyColor(const QColor& color) {
    color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
    // The viewport paints its own background, so it needs the same palette and fill.
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
}
