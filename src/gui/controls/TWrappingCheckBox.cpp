/*
 * A check box whose caption QTextLayout wraps into word-broken lines at the box width minus the
 * indicator indent. heightForWidth adds one line spacing for each line beyond the one-line hint.
 * paintEvent has the style draw those lines joined by newlines. minimumSizeHint allows the box to
 * be as narrow as its widest word, and hitButton makes the whole widget clickable.
 */
#include "gui/controls/TWrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

TWrappingCheckBox::TWrappingCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width makes layouts ask heightForWidth for the wrapped height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TWrappingCheckBox::CaptionIndent() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Two extra pixels of slack go on top of the indicator and its spacing.
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this) + 2;
}

QStringList TWrappingCheckBox::LinesFor(int boxWidth) const {
    const QString caption = text();
    // The floor of 1 keeps the line width positive when the box is narrower than the indent.
    const int lineWidth = std::max(1, boxWidth - CaptionIndent());
    QTextLayout layout(caption, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Creates lines until the layout runs out of text, giving each one the same width.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        QString part = caption.mid(line.textStart(), line.textLength());
        // Wrapping leaves the blank at the break on the line's end, so it is trimmed; a line made
        // of one blank keeps it.
        while (part.endsWith(u' ') && part.size() > 1)
            part.chop(1);
        lines.append(part);
    }
    layout.endLayout();
    return lines;
}

QSize TWrappingCheckBox::sizeHint() const {
    const QSize oneLine = QCheckBox::sizeHint();
    // The width comes from the one-line hint and the height is computed at that width.
    return QSize(oneLine.width(), heightForWidth(oneLine.width()));
}

QSize TWrappingCheckBox::minimumSizeHint() const {
    int widestWord = 0;
    // A box narrower than its widest word would have to break inside that word.
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    return QSize(CaptionIndent() + widestWord, QCheckBox::minimumSizeHint().height());
}

int TWrappingCheckBox::heightForWidth(int width) const {
    const int oneLine = QCheckBox::sizeHint().height();
    const int lines = int(LinesFor(width).size());
    // Example: a one-line hint of 20, three lines and a line spacing of 15 give 20 + 2 × 15 = 50.
    return oneLine + std::max(0, lines - 1) * fontMetrics().lineSpacing();
}

void TWrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws each newline as a new line, while text() keeps the caption as given.
    option.text = LinesFor(width()).join(u'\n');
    painter.drawControl(QStyle::CE_CheckBox, option);
}

bool TWrappingCheckBox::hitButton(const QPoint& position) const { return rect().contains(position); }
