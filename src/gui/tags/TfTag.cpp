/*
 * The Tag dialog edits ID3, iXML and BWAV fields over a list of sounds, backed by a
 * TTagEditorState holding each field's text and lock. Every editor is registered under its field,
 * and each user edit is copied into the state. ShowState writes the state into the editors with
 * showing_ set, so those writes are not taken as edits. Locked fields are disabled; a press on
 * one, caught by an event filter on its panel, asks whether to unlock it. Apply writes the state
 * into the sounds and closes. The description, originator, reference and iXML fields get a context
 * menu with placeholders, iXML tags and presets.
 */
#include "gui/tags/TfTag.h"

#include "core/app/IUserMessages.h"
#include "core/tags/TagEditorInserts.h"
#include "gui/controls/TDarkButton.h"
#include "gui/controls/TDialogButtonRow.h"
#include "gui/controls/TDialogTitleBar.h"
#include "gui/controls/TQorHeadColPanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using F = TTagField;

// Returns the entered text on OK and nothing on Cancel, even if text was typed.
std::optional<QString> AskWithInputDialog(QWidget* parent, const QString& title,
                                          const QString& label, const QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

// A plain-text editor without line wrap, with the given object name and minimum height.
QPlainTextEdit* Memo(QWidget* parent, const QString& name, int height) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setMinimumHeight(height);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}
} // namespace

TfTag::TfTag(const QString& programFolder, IUserMessages& messages, QWidget* parent)
    : TNoBorderSizeForm(parent), messages_(messages), presets_(programFolder), presetNames_(presets_.PresetNames()) {
    setObjectName("TfTag");
    setWindowTitle("Tag");
    resize(460, 640);
    setMinimumSize(320, 240);
    // By default AskText prompts through a Qt input dialog parented to this form.
    AskText = [this](const QString& title, const QString& label, const QString& text) {
        return AskWithInputDialog(this, title, label, text);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TitleBar = new TDialogTitleBar("Tag", this);
    layout->addWidget(TitleBar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("TagScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panels = new QWidget(scroll);
    auto* panelLayout = new QVBoxLayout(panels);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(BuildId3Panel());
    panelLayout->addWidget(BuildIxmlPanel());
    panelLayout->addWidget(BuildBwavPanel());
    panelLayout->addStretch();
    scroll->setWidget(panels);
    layout->addWidget(scroll, 1);

    // The statistics label shows the state's text before any sounds are loaded and sits in the
    // bottom button row.
    lblStats = new QLabel(state_.StatisticsText(), this);
    lblStats->setObjectName("lblStats");
    auto* bottom = new TDialogButtonRow(this, "Apply", "btnApply", lblStats);
    bottom->setContentsMargins(6, 4, 6, 4);
    btnApply = bottom->AcceptButton;
    btnCancel = bottom->CancelButton;
    layout->addLayout(bottom);
    connect(btnApply, &QAbstractButton::clicked, this, &TfTag::ApplyToSounds);
}

// The list refers to records the main list owns: it lets go of them and frees none.
TfTag::~TfTag() { Sounds.Clear(); }

QWidget* TfTag::BuildId3Panel() {
    pnlId3 = new TQorHeadColPanel("ID3 -tag", this);
    pnlId3->setObjectName("pnlId3");
    auto* grid = new QGridLayout(pnlId3);
    grid->setVerticalSpacing(2);
    // Each field gets the next grid row through AddLineField, in the order listed here.
    for (F field : {F::Artist, F::Band, F::Album, F::Title, F::Composer, F::Publisher, F::Genre,
                    F::Date, F::Year, F::Disc, F::Track, F::Comment})
        AddLineField(pnlId3, grid, field);
    return pnlId3;
}

QWidget* TfTag::BuildIxmlPanel() {
    pnlIxml = new TQorHeadColPanel("ixml -tag", this);
    pnlIxml->setObjectName("pnlIxml");
    auto* layout = new QVBoxLayout(pnlIxml);
    ixmlmemo = Memo(pnlIxml, "ixmlmemo", 110);
    layout->addWidget(ixmlmemo);
    // The memo has no caption, so only the memo itself maps back to the iXML field.
    Register(F::Ixml, ixmlmemo, nullptr);
    return pnlIxml;
}

QWidget* TfTag::BuildBwavPanel() {
    pnlBwav = new TQorHeadColPanel("bwav -tag", this);
    pnlBwav->setObjectName("pnlBwav");
    auto* grid = new QGridLayout(pnlBwav);
    auto* caption = new QLabel(TTagEditorState::Caption(F::BwavDescription), pnlBwav);
    // The description caption and memo take rows 0 and 1 across both columns, so the originator
    // and reference fields follow below them.
    grid->addWidget(caption, 0, 0, 1, 2);
    bwavMemo = Memo(pnlBwav, "bwavMemo", 60);
    grid->addWidget(bwavMemo, 1, 0, 1, 2);
    Register(F::BwavDescription, bwavMemo, caption);
    editOrig = AddLineField(pnlBwav, grid, F::Originator);
    editOrig->setObjectName("editOrig");
    editRef = AddLineField(pnlBwav, grid, F::Reference);
    editRef->setObjectName("editRef");
    return pnlBwav;
}

QLineEdit* TfTag::AddLineField(TQorHeadColPanel* panel, QGridLayout* grid, TTagField field) {
    // Each field is appended below whatever the grid already holds.
    const int row = grid->rowCount();
    auto* caption = new QLabel(TTagEditorState::Caption(field), panel);
    auto* edit = new QLineEdit(panel);
    // The object name comes from the field's enum value: a field with value 3 becomes "edit3".
    // Originator and reference are renamed after this.
    edit->setObjectName(QStringLiteral("edit%1").arg(int(field)));
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    Register(field, edit, caption);
    return edit;
}

void TfTag::Register(TTagField field, QWidget* editor, QWidget* caption) {
    // ShowState reaches the editor of every field from 0 to TagFieldCount-1, so each field must be
    // registered here before it runs.
    editors_[size_t(field)] = editor;
    FollowChanges(field, editor);
    // Both the editor and its caption map back to the field, so FieldAt finds it from a press on
    // either.
    fieldOfWidget_[editor] = field;
    if (caption)
        fieldOfWidget_[caption] = field;
    if (!TTagEditorState::LockedWithSeveral(field))
        return;
    // Presses on a locked (disabled) field reach its panel, which asks to unlock it.
    QWidget* panel = editor->parentWidget();
    // A panel holding several lockable fields is given a single event filter.
    if (std::find(lockPanels_.begin(), lockPanels_.end(), panel) == lockPanels_.end()) {
        panel->installEventFilter(this);
        lockPanels_.push_back(panel);
    }
    // Only these four free-text fields get the template context menu.
    if (field == F::Ixml || field == F::BwavDescription || field == F::Originator ||
        field == F::Reference) {
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor, &QWidget::customContextMenuRequested, this, [this, editor, field](QPoint at) {
            QMenu* menu = TemplateMenu(field);
            menu->exec(editor->mapToGlobal(at));
            // The menu is built anew for each request and deleted once exec returns, so a preset
            // added since the last menu appears.
            delete menu;
        });
    }
}

void TfTag::FollowChanges(TTagField field, QWidget* editor) {
    const auto changed = [this, field] {
        // Changes made while ShowState fills the editors are ignored, so filling never counts as
        // an edit.
        if (!showing_)
            state_.SetText(field, FieldText(field));
    };
    // An editor is treated as a memo when it is one and as a line edit otherwise; FieldText,
    // SetFieldText and InsertText make the same split.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
        connect(memo, &QPlainTextEdit::textChanged, this, changed);
    else
        connect(static_cast<QLineEdit*>(editor), &QLineEdit::textChanged, this, changed);
}

QString TfTag::FieldText(TTagField field) const {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor(field)))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(Editor(field))->text();
}

void TfTag::SetFieldText(TTagField field, const QString& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor(field)))
        memo->setPlainText(text);
    else
        static_cast<QLineEdit*>(Editor(field))->setText(text);
    // Set from outside the fill (a preset, a caller): the user's, even when the text was there.
    if (!showing_)
        state_.SetText(field, text);
}

void TfTag::ShowState() {
    showing_ = true;
    lblStats->setText(state_.StatisticsText());
    for (int i = 0; i < TagFieldCount; ++i) {
        const TTagField field = TTagField(i);
        SetFieldText(field, state_.Text(field));
        // Disabling a locked field is what lets presses on it fall through to the panel's filter.
        Editor(field)->setEnabled(!state_.IsLocked(field));
    }
    showing_ = false;
}

// The state follows every edit of the fields, so with no sounds they keep what they show.
void TfTag::LoadFromSounds() {
    state_.LoadFromSounds(Sounds);
    ShowState();
}

void TfTag::ApplyToSounds() {
    state_.ApplyToSounds(Sounds);
    accept();
}

void TfTag::AskToUnlock(TTagField field) {
    // Only a locked field is asked about; Cancel leaves it locked and disabled.
    if (!state_.IsLocked(field) || !messages_.AskOkCancel(state_.UnlockQuestion()))
        return;
    state_.Unlock(field);
    // Focus moves to the field so the user can type at once.
    Editor(field)->setEnabled(true);
    Editor(field)->setFocus();
}

std::optional<TTagField> TfTag::FieldAt(QWidget* panel, const QPoint& position) const {
    // Walks from the deepest widget under the press up to the panel, so a press on a child of an
    // editor still finds that editor's field.
    for (QWidget* widget = panel->childAt(position); widget && widget != panel;
         widget = widget->parentWidget()) {
        const auto found = fieldOfWidget_.find(widget);
        if (found != fieldOfWidget_.end())
            return found->second;
    }
    return std::nullopt;
}

bool TfTag::eventFilter(QObject* watched, QEvent* event) {
    const auto panel = std::find(lockPanels_.begin(), lockPanels_.end(), watched);
    // Events other than a press, and objects other than the lock panels, go on to the base class
    // filter.
    if (event->type() != QEvent::MouseButtonPress || panel == lockPanels_.end())
        return TNoBorderSizeForm::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    // The press position is relative to the watched panel, which is the frame childAt expects.
    const std::optional<TTagField> field = FieldAt(*panel, press->position().toPoint());
    // A press that finds no field or an unlocked one is passed on; a press on a locked field is
    // consumed after asking.
    if (!field || !state_.IsLocked(*field))
        return false;
    AskToUnlock(*field);
    return true;
}

void TfTag::InsertText(TTagField field, const QString& text) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor(field)))
        memo->insertPlainText(text);
    else
        static_cast<QLineEdit*>(Editor(field))->insert(text);
}

void TfTag::AddIxmlTag(const QString& tag) {
    const TIxmlInsertion insertion = IxmlTagInsertion(tag);
    QTextCursor cursor = ixmlmemo->textCursor();
    // The caret is placed relative to where the selection began: with a start of 10 and an offset
    // of 5 it lands at 15, inside the inserted text.
    const int start = cursor.selectionStart();
    cursor.insertText(insertion.Text);
    cursor.setPosition(start + insertion.CaretOffset);
    ixmlmemo->setTextCursor(cursor);
}

void TfTag::AddCustomIxmlTag() {
    const QString fallback = QStringLiteral("<User>");
    // A cancelled prompt still inserts the fallback "<User>".
    AddIxmlTag(AskText(QStringLiteral("New xml tag"), QStringLiteral("Tag name"), fallback)
                   .value_or(fallback));
}

QMenu* TfTag::TemplateMenu(TTagField field) {
    auto* menu = new QMenu(this);
    QMenu* insert = menu->addMenu(QStringLiteral("Insert"));
    // Each placeholder is inserted into the field the menu was opened on.
    for (const auto& [caption, placeholder] : TemplatePlaceholders())
        connect(insert->addAction(caption), &QAction::triggered, this,
                [this, field, placeholder] { InsertText(field, placeholder); });
    if (field == F::Ixml) {
        QMenu* tags = menu->addMenu(QStringLiteral("Add ixml tag"));
        for (const QString& tag : IxmlTags())
            connect(tags->addAction(tag), &QAction::triggered, this, [this, tag] { AddIxmlTag(tag); });
        QMenu* trackLists = tags->addMenu(QStringLiteral("Track lists"));
        for (const QString& tag : IxmlTrackListTags())
            connect(trackLists->addAction(tag), &QAction::triggered, this, [this, tag] { AddIxmlTag(tag); });
        connect(tags->addAction(QStringLiteral("Custom")), &QAction::triggered, this,
                &TfTag::AddCustomIxmlTag);
    }
    AddPresetMenu(menu);
    return menu;
}

void TfTag::AddPresetMenu(QMenu* menu) {
    QMenu* preset = menu->addMenu(QStringLiteral("Preset"));
    connect(preset->addAction(QStringLiteral("<Add new preset>")), &QAction::triggered, this,
            &TfTag::SaveNewPreset);
    for (const QString& name : presetNames_)
        connect(preset->addAction(name), &QAction::triggered, this, [this, name] { LoadPreset(name); });
}

void TfTag::SaveNewPreset() {
    const QString name =
        AskText(QStringLiteral("New preset"), QStringLiteral("Name:"), QString()).value_or(QString());
    // A preset holds the state's description, originator, reference and iXML texts.
    const TTagPresetFields fields = state_.PresetFields();
    const TResult saved =
        presets_.SavePreset(name, fields.Description, fields.Originator, fields.Reference, fields.Ixml);
    // A failure shows its message; only a successfully saved name that is not empty joins the
    // preset list shown in later menus.
    if (!saved)
        messages_.ShowMessage(saved.ErrorText());
    else if (!name.isEmpty())
        presetNames_.append(name);
}

void TfTag::LoadPreset(const QString& name) {
    // Starts from the current values; the state then takes whatever the fields hold after the
    // load, even a failed one, before the message is shown.
    TTagPresetFields fields = state_.PresetFields();
    const TResult loaded = presets_.LoadPreset(name, fields);
    state_.SetPresetFields(fields);
    for (F field : {F::BwavDescription, F::Originator, F::Reference, F::Ixml})
        SetFieldText(field, state_.Text(field));
    if (!loaded)
        messages_.ShowMessage(loaded.ErrorText());
}
