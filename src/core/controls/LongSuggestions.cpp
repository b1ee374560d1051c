/*
 * Filters a history list by a case-insensitive prefix for an auto-complete box, and decides
 * whether the box shows, hides or stays as it is.
 */
#include "core/controls/LongSuggestions.h"

namespace {
const int shortestCompletedText = 3;
} // namespace

TSuggestions LongSuggestions(const QStringList& history, const QString& fieldText) {
    TSuggestions result;
    // Under three characters the result is the default: no items and Hide.
    if (fieldText.size() < shortestCompletedText)
        return result;
    // The length check comes first: "ab" hides the box even with an empty history, while "abc"
    // with an empty history keeps it as it is.
    if (history.isEmpty()) {
        result.Change = TSuggestionBoxChange::KeepAsIs;
        return result;
    }
    for (const QString& entry : history)
        if (!entry.isEmpty() && entry.startsWith(fieldText, Qt::CaseInsensitive))
            result.Items.append(entry);
    result.Change =
        result.Items.isEmpty() ? TSuggestionBoxChange::Hide : TSuggestionBoxChange::Show;
    return result;
}
