/*
 * Supplies the fixed contents of the tag editor's template menus: caption and placeholder pairs
 * for "Insert", two lists of iXML tag names, and the text and caret position for inserting a
 * chosen tag. Each list is a function-local static built on first call and returned by reference,
 * so every caller shares one instance.
 */
#include "core/tags/TagEditorInserts.h"

const std::vector<std::pair<QString, QString>>& TemplatePlaceholders() {
    static const std::vector<std::pair<QString, QString>> entries = {
        {"Description", "%SoundDescription;"}, {"Title", "%Title;"},
        {"SFX Publisher", "%Publisher;"},       {"SFX series", "%Series;"},
        {"SFX CD", "%CD;"},                     {"Artist", "%Artist;"},
        {"Album", "%Album;"},                   {"Track number", "%TrackNr;"},
        {"Disc number", "%Disc;"},              {"Label", "%Label;"},
        {"Year", "%Year;"},
    };
    return entries;
}

const QStringList& IxmlTags() {
    static const QStringList tags = {"<NOTE>", "<PROJECT>", "<SCENE>",   "<TAKE>",
                                     "<TAPE>", "<CIRCLED>", "<NO_GOOD>", "<FILE_UID>"};
    return tags;
}

const QStringList& IxmlTrackListTags() {
    static const QStringList tags = {"<TRACK_LIST>",       "<TRACK_COUNT>", "<TRACK>",
                                     "<CHANNEL_INDEX>",    "<INTERLEAVE_INDEX>",
                                     "<NAME>",             "<FUNCTION>"};
    return tags;
}

// Example: "<NOTE>" gives "\n<NOTE></NOTE>\n" with caret offset 7, the six tag characters plus the
// leading line break, which puts the caret between the two tags.
TIxmlInsertion IxmlTagInsertion(const QString& tag) {
    QString closing = tag;
    // Every "<" is replaced, so a tag with one "<" gets exactly one closing slash.
    closing.replace(QLatin1Char('<'), QLatin1String("</"));
    return {QLatin1Char('\n') + tag + closing + QLatin1Char('\n'), int(tag.size()) + 1};
}
