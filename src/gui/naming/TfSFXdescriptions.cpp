/*
 * Shows all descriptions as the lines of one plain-text editor. A tool button reads the text as a
 * list of lines and runs a function on that list. The result goes back as a single replacement of
 * the whole document. After that the caret returns to its former line and the "Track N" label is
 * updated. Ok runs the good-file-names tool before accepting, and Edit copies the lines back only
 * when the dialog is accepted.
 */
#include "gui/naming/TfSFXdescriptions.h"

#include "core/naming/DescriptionTools.h"
#include "core/naming/FixDuplicates.h"
#include "gui/controls/TDarkButton.h"
#include "gui/controls/TDialogButtonRow.h"
#include "gui/controls/TDialogTitleBar.h"
#include "gui/controls/TqorHeaderPanel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

TfSFXdescriptions::TfSFXdescriptions(QWidget* parent) : TNoBorderSizeForm(parent) {
    setObjectName("TfSFXdescriptions");
    setWindowTitle("Edit track names");
    resize(720, 520);
    setMinimumSize(420, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TitleBar = new TDialogTitleBar("Edit track names", this);
    layout->addWidget(TitleBar);

    auto* body = new QHBoxLayout;
    auto* textColumn = new QVBoxLayout;
    names = new QPlainTextEdit(this);
    names->setObjectName("names");
    names->setLineWrapMode(QPlainTextEdit::NoWrap);
    names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textColumn->addWidget(names, 1);
    lblTrack = new QLabel("Track 1", this);
    lblTrack->setObjectName("lblTrack");
    textColumn->addWidget(lblTrack);
    body->addLayout(textColumn, 1);
    body->addWidget(BuildTools());
    layout->addLayout(body, 1);

    auto* buttons = new TDialogButtonRow(this, "Ok", "btnOk");
    btnOk = buttons->AcceptButton;
    btnCancel = buttons->CancelButton;
    layout->addLayout(buttons);
    connect(btnOk, &QAbstractButton::clicked, this, &TfSFXdescriptions::btnOkClick);

    acSelectAll = new QAction("Select all text", this);
    acSelectAll->setObjectName("acSelectAll");
    acSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Ctrl+A is added as an action of the dialog, so the shortcut fires on the window and selects
    // all of `names`.
    addAction(acSelectAll);
    connect(acSelectAll, &QAction::triggered, names, &QPlainTextEdit::selectAll);
    // The label follows the caret: line N of the text is track N.
    connect(names, &QPlainTextEdit::cursorPositionChanged, this, &TfSFXdescriptions::ShowTrackNumber);
}

QWidget* TfSFXdescriptions::BuildTools() {
    auto* panel = new TqorHeaderPanel("Text tools", this);
    panel->setObjectName("TextTools");
    panel->setFixedWidth(210);
    auto* tools = new QVBoxLayout(panel);
    tools->setSpacing(3);
    auto add = [tools](QWidget* widget) { tools->addWidget(widget); };
    add(btnRemoveIndex = ToolButton("Remove index numbers", "btnRemoveIndex", RemoveIndexNumbers));
    add(btnGoodNames = ToolButton("Make good file names", "btnGoodNames", MakeGoodStrings));
    add(btnTrimStart = ToolButton("Trim start (One character)", "btnTrimStart",
                                  [](QStringList& lines) { TrimFirstChars(lines, 1); }));
    add(btnTrimEnd = ToolButton("Trim ends (One character)", "btnTrimEnd", TrimLastChar));
    add(btnFixDuplicates = ToolButton("Fix duplicates", "btnFixDuplicates",
                                      [](QStringList& lines) { FixDuplicates(lines); }));
    add(btnRemoveCapitals = ToolButton("Remove capital letters", "btnRemoveCapitals", RemoveCapitals));
    tools->addSpacing(8);
    editAdd = new QLineEdit("Add text", panel);
    editAdd->setObjectName("editAdd");
    add(editAdd);
    // The add field is cleared after each use. Its starting "Add text" is real text, not a
    // placeholder, so it is added if the field was never edited.
    add(btnPrepend = ToolButton("Prepend text", "btnPrepend", [this](QStringList& lines) {
            PrependText(lines, editAdd->text());
            editAdd->clear();
        }));
    add(btnAppend = ToolButton("Append text", "btnAppend", [this](QStringList& lines) {
            AppendText(lines, editAdd->text());
            editAdd->clear();
        }));
    tools->addSpacing(8);
    add(new QLabel("Replace", panel));
    editReplace = new QLineEdit(panel);
    editReplace->setObjectName("editReplace");
    add(editReplace);
    add(new QLabel("With", panel));
    editWith = new QLineEdit(panel);
    editWith->setObjectName("editWith");
    add(editWith);
    // Unlike the add field, Replace and With keep their texts after use.
    add(btnReplace = ToolButton("Replace all", "btnReplace", [this](QStringList& lines) {
            ReplaceAll(lines, editReplace->text(), editWith->text());
        }));
    tools->addStretch();
    return panel;
}

TDarkButton* TfSFXdescriptions::ToolButton(const QString& caption, const QString& name,
                                           const std::function<void(QStringList&)>& tool) {
    auto* button = new TDarkButton(caption, this);
    button->setObjectName(name);
    // `tool` is captured by value, so the function object passed in by reference lives on inside
    // the button's slot.
    connect(button, &QAbstractButton::clicked, this, [this, tool] { ApplyTool(tool); });
    return button;
}

void TfSFXdescriptions::SetLines(const QStringList& lines) {
    names->setPlainText(lines.join(QLatin1Char('\n')));
    ShowTrackNumber();
}

QStringList TfSFXdescriptions::Lines() const {
    // Splitting on '\n' yields one entry per line. An empty text gives one empty line, and a
    // trailing newline gives an extra empty last line.
    return names->toPlainText().split(QLatin1Char('\n'));
}

void TfSFXdescriptions::ApplyTool(const std::function<void(QStringList&)>& tool) {
    QStringList lines = Lines();
    tool(lines);
    // The caret line is read before the text is replaced, because the insert moves the caret to
    // the end.
    const int caretLine = names->textCursor().blockNumber();
    QTextCursor cursor(names->document());
    cursor.select(QTextCursor::Document);
    // Inserting over a whole-document selection makes one undo step. setPlainText would clear the
    // undo history instead.
    cursor.insertText(lines.join(QLatin1Char('\n')));
    // Back to the line the caret was on, so the line indicator keeps its number.
    const QTextBlock block = names->document()->findBlockByNumber(caretLine);
    // A tool can return fewer lines than the caret's line number. In that case the block is
    // invalid and the caret stays at the end.
    if (block.isValid())
        names->setTextCursor(QTextCursor(block));
    ShowTrackNumber();
}

void TfSFXdescriptions::ShowTrackNumber() {
    lblTrack->setText(QStringLiteral("Track %1").arg(names->textCursor().blockNumber() + 1));
}

void TfSFXdescriptions::btnOkClick() {
    // Going through ApplyTool puts the cleaned lines into the editor, so Lines() after exec
    // returns them.
    ApplyTool(MakeGoodStrings);
    accept();
}

bool TfSFXdescriptions::Edit(QStringList& lines) {
    SetLines(lines);
    names->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    lines = Lines();
    return true;
}
