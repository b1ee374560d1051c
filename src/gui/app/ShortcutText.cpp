/*
 * Converts between a key sequence and its settings text, writing the modifiers here in a fixed
 * order and reading back only the first key.
 */
#include "gui/app/ShortcutText.h"

QString ShortcutToText(const QKeySequence& shortcut) {
    if (shortcut.isEmpty())
        return QString();
    // Only the first key combination is used; in a two-key sequence the second is dropped.
    const QKeyCombination combination = shortcut[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("Meta+");
    // Qt renders the bare key only, so the modifier order comes from the checks above.
    return text + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
}

QKeySequence TextToShortcut(const QString& text) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A text that Qt parses but that names no known key gives no shortcut.
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        return QKeySequence();
    return QKeySequence(sequence[0]);
}
