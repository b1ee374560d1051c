/*
 * Paints each row of the list inside its own rectangle. paint gathers the row's facts into a Row,
 * moves the painter to the row's top left and clips to it, then picks one of three painters by the
 * sound's status. Each painter fills the background and draws the outline, then places text to the
 * left of the column line or right of it, where a TimeBlockWidth-wide block holds the length or
 * state. Colours come from RowColours, and the CD picture is drawn once in the constructor.
 */
#include "gui/list/TsdxCDListItemDelegate.h"

#include "core/app/tsound.h"
#include "core/list/FitText.h"
#include "core/list/FormatLength.h"
#include "core/list/TsdxCDListItem.h"
#include "core/list/TsdxListModel.h"
#include "gui/list/RowColours.h"
#include "gui/list/TsdxList.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

namespace {
// The time block starts at the column line; the file name of a normal row starts right after it.
constexpr int TimeBlockWidth = 120;
const QColor NumberColor(0xC0, 0xC0, 0xC0);
const QColor MarkedButtonColor(0x00, 0xFF, 0x00);
const QColor UnmarkedButtonColor(0x30, 0x30, 0x30);

QFont SizedFont(const QFont& base, int points, bool bold) {
    QFont font(base);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Draws `text` with its top left corner at (x, y).
void DrawAt(QPainter& painter, const QFont& font, int x, int y, const QString& text) {
    painter.setFont(font);
    // drawText places text by its baseline, so adding the ascent makes y the top: with an ascent
    // of 11, y = 16 puts the baseline at 27.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

// Measures candidates with this font's metrics and passes a margin of 24 to FitText unless the
// caller gives another.
QString Fit(const QString& text, const QFont& font, int width, int margin = 24) {
    const QFontMetrics metrics(font);
    return FitText(text, width,
                   [&metrics](const QString& candidate) { return metrics.horizontalAdvance(candidate); },
                   margin);
}
} // namespace

// Holds references into the model's item and sound, so a Row is good only for the paint call that
// made it.
struct TsdxCDListItemDelegate::Row {
    TsdxListItem& item;
    const tsound& sound;
    int index;
    int width;
    int height;
    bool selected;
    bool expanded;
    int column;
    const tListLayout& layout;
    QFont font;
};

TsdxCDListItemDelegate::TsdxCDListItemDelegate(TsdxListModel* model, const TsdxList* list,
                                               QObject* parent)
    : QAbstractItemDelegate(parent), model_(model), list_(list), cdPicture_(MakeCdPicture()) {}

void TsdxCDListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    TsdxListItem& item = model_->Item(index.row());
    // Aggregate initialisation, so the values must stay in the order of Row's fields.
    const Row row{item,
                  *item.sound,
                  index.row(),
                  option.rect.width(),
                  option.rect.height(),
                  bool(option.state & QStyle::State_Selected),
                  model_->IsExpanded(index.row()),
                  list_->ShownColumnWidth(),
                  list_->Layout(),
                  option.font};
    // save and restore frame the translation and clip so the next row is painted from an unchanged
    // painter.
    painter->save();
    painter->translate(option.rect.topLeft());
    // The clip keeps long text and the CD picture from spilling into the neighbouring rows.
    painter->setClipRect(QRect(0, 0, row.width, row.height));
    if (TsdxCDListItem::IsJobStatus(row.sound.Status))
        PaintJobRow(*painter, row);
    else if (row.sound.Status == ssRenameTag)
        PaintRenameRow(*painter, row);
    else
        PaintNormalRow(*painter, row);
    painter->restore();
}

QSize TsdxCDListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    // These heights must match the list's ItemHeight (63 expanded, 32 collapsed), since the view
    // lays out rows from ItemHeight, not from this hint.
    return QSize(option.rect.width(), model_->IsExpanded(index.row()) ? 63 : 32);
}

void TsdxCDListItemDelegate::PaintNormalRow(QPainter& painter, const Row& row) const {
    const TSoundStatus status = row.sound.Status;
    const TRowColours colours = NormalRowColours(status, row.selected, row.layout);
    const QColor textColor = colours.Text;

    painter.fillRect(0, 0, row.width, row.height, colours.Background);
    // The time block is painted over the background, from the column line across TimeBlockWidth
    // pixels.
    painter.fillRect(row.column, 0, TimeBlockWidth, row.height, colours.Details);
    painter.setPen(QColor(row.layout.LineColor));
    // A one-pixel pen draws the rectangle one pixel wider and higher than given, so the width and
    // height less 1 keep the outline inside the clip.
    painter.drawRect(0, 0, row.width - 1, row.height - 1);

    const QFont description = SizedFont(row.font, row.expanded ? 12 : 8, true);
    painter.setPen(colours.Description);
    // The description starts at x 20, right of the mark button, and is fitted to the column width.
    DrawAt(painter, description, 20, 0, Fit(row.sound.Description, description, row.column));

    PaintTagSummary(painter, row, textColor);
    const QFont details = SizedFont(row.font, 8, true);
    painter.setPen(textColor);
    // A length of zero or less leaves the time block without a time.
    if (row.sound.LengthSek > 0)
        DrawAt(painter, details, row.column, 0, FormatLength(row.sound.LengthSek));
    // Said in words too: red alone is lost on a user who does not see it.
    if (status == sserror)
        DrawAt(painter, details, row.column, 16, QStringLiteral("Error"));
    // The file name gets what is right of the time block: in a 600-wide row with the column at 200
    // that is 600 - 200 - 120 = 280 pixels.
    const int nameWidth = row.width - row.column - TimeBlockWidth;
    DrawAt(painter, details, row.column + TimeBlockWidth, 0,
           Fit(row.sound.filename, details, nameWidth));
    if (row.expanded) {
        DrawAt(painter, details, 20, 32, TsdxCDListItem::ExpandedLine(row.sound));
    }
    if (status == ssCdTrack)
        painter.drawPixmap(row.column + 87, -1, cdPicture_);
    PaintMarkButtonAndNumber(painter, row);
}

// Job rows show neither mark button, number nor tag summary, and the selection does not change
// their colours.
void TsdxCDListItemDelegate::PaintJobRow(QPainter& painter, const Row& row) const {
    const TSoundStatus status = row.sound.Status;
    const TRowColours colours = JobRowColours(status);
    painter.fillRect(0, 0, row.width, row.height, colours.Background);
    painter.setPen(QColor(row.layout.LineColor));
    painter.drawRect(0, 0, row.width - 1, row.height - 1);

    painter.setPen(colours.Text);
    const QFont description = SizedFont(row.font, 8, true);
    DrawAt(painter, description, 20, 0, Fit(row.sound.Description, description, row.column));
    const QFont state = SizedFont(row.font, TsdxCDListItem::JobStateTextPointSize(status), true);
    // The state text goes four pixels down at the column line, in a size chosen per status.
    DrawAt(painter, state, row.column, 4, TsdxCDListItem::JobStateText(row.sound, row.item.DotCount));
    if (status == ssDone) {
        // The done line starts 73 pixels right of the column line, beside the state text.
        DrawAt(painter, SizedFont(row.font, 7, true), row.column + 73, 6,
               TsdxCDListItem::DoneFileLine(row.sound));
    }
}

void TsdxCDListItemDelegate::PaintRenameRow(QPainter& painter, const Row& row) const {
    const TRowColours colours = RenameRowColours(row.selected, row.layout);
    painter.fillRect(0, 0, row.width, row.height, colours.Background);
    // Unlike a normal row, the details colour runs from the column line to the right edge.
    painter.fillRect(row.column, 0, row.width - row.column, row.height, colours.Details);
    painter.setPen(QColor(row.layout.LineColor));
    painter.drawRect(0, 0, row.width - 1, row.height - 1);

    painter.setPen(Qt::white);
    const QFont description = SizedFont(row.font, row.expanded ? 12 : 9, true);
    DrawAt(painter, description, 20, 0, Fit(row.sound.Description, description, row.column));

    const QFont caption = SizedFont(row.font, 7, true);
    painter.setPen(NumberColor);
    DrawAt(painter, caption, row.column, 2, QStringLiteral("Old:"));
    DrawAt(painter, caption, row.column, 16, QStringLiteral("New:"));

    const QFont names = SizedFont(row.font, 8, true);
    const int namesWidth = row.width - row.column;
    painter.setPen(Qt::white);
    // The Old line shows the sound's Comment, and the New line below shows its filename, fitted
    // with no margin.
    DrawAt(painter, names, row.column + 24, 0, Fit(row.sound.Comment, names, namesWidth));
    DrawAt(painter, names, row.column + 24, 14, Fit(row.sound.filename, names, namesWidth, 0));

    PaintTagSummary(painter, row, Qt::white);
    if (row.expanded && row.sound.ID3.HasTag) {
        // The year comes first and the genre follows after a space; an empty year with a genre
        // leaves the line starting with that space.
        QString line = row.sound.ID3.Year;
        if (!row.sound.ID3.Genre.isEmpty())
            line += ' ' + row.sound.ID3.Genre;
        const QFont expandedFont = SizedFont(row.font, 8, false);
        DrawAt(painter, expandedFont, 20, 24, Fit(line, expandedFont, row.column));
    }
    PaintMarkButtonAndNumber(painter, row);
}

void TsdxCDListItemDelegate::PaintMarkButtonAndNumber(QPainter& painter, const Row& row) const {
    painter.setPen(Qt::black);
    // A green brush marks a checked row, a dark one an unchecked row; the brush is dropped again
    // before the number is drawn.
    painter.setBrush(row.item.Checked ? MarkedButtonColor : UnmarkedButtonColor);
    painter.drawEllipse(QRect(QPoint(2, 3), QPoint(18, 17)));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(NumberColor);
    // The number is the row index plus one, so the first row shows 1.
    DrawAt(painter, SizedFont(row.font, 7, false), 5, 20, QString::number(row.index + 1));
}

void TsdxCDListItemDelegate::PaintTagSummary(QPainter& painter, const Row& row,
                                             const QColor& color) const {
    // An untagged sound draws nothing here, so the line at y 16 stays empty.
    if (!row.sound.ID3.HasTag)
        return;
    const QFont summary = SizedFont(row.font, 8, false);
    painter.setPen(color);
    DrawAt(painter, summary, 20, 16,
           Fit(TsdxCDListItem::TagSummary(row.sound.ID3), summary, row.column));
}

QPixmap TsdxCDListItemDelegate::MakeCdPicture() {
    // A small silver disc with its hole: the sign of a track on the disc in the drive.
    QPixmap picture(26, 26);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shine(13, 13, 13);
    shine.setColorAt(0, QColor(0xF0, 0xF0, 0xF0));
    shine.setColorAt(0.6, QColor(0xA0, 0xB8, 0xD0));
    shine.setColorAt(1, QColor(0xD8, 0xD8, 0xE8));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(shine);
    painter.drawEllipse(1, 1, 24, 24);
    painter.setBrush(QColor(0x3B, 0x3B, 0x3B));
    painter.drawEllipse(10, 10, 6, 6);
    return picture;
}
