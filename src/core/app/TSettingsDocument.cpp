/*
 * Converts a TSettingsValues record to and from the settings XML through one table of fields. Each
 * field pairs an element path, the sections it belongs to and an accessor that returns a reference
 * to one optional member. Compose walks the table in order, skips fields whose sections are not
 * all chosen or whose value is unset, and appends elements so each group stays together; Shortcuts
 * follow the table when Options is chosen. Parse walks the same table, finds each path by first
 * match and converts the text by the field's type. It stops at the first value that fails, leaving
 * earlier values set. Save and Load wrap these with file access.
 */
#include "core/app/TSettingsDocument.h"

#include "core/app/EAppError.h"
#include "core/app/FileReplacement.h"

#include <QFile>

#include <pugixml.hpp>

#include <sstream>
#include <variant>

namespace {

using IntValue = std::optional<int>& (*)(TSettingsValues&);
using BoolValue = std::optional<bool>& (*)(TSettingsValues&);
using TextValue = std::optional<QString>& (*)(TSettingsValues&);

// Which sections must be included for a value to be written.
enum SectionMask : unsigned {
    O = 1,  // options
    L = 2,  // layout
    W = 4,  // main window
    C = 8,  // CD ripper
    R = 16, // renamer
};

// `sections` names every bit that must be included for the field to be written. A main-window
// value carries L | W, so it needs both Layout and MainWindow. The variant's alternative decides
// both the text written and the parser used when reading.
struct Field {
    const char* path; // element names from below the root, separated by "/"
    unsigned sections;
    std::variant<IntValue, BoolValue, TextValue> value;
};

// Each macro turns a captureless lambda into the matching function-pointer type, so the variant
// alternative follows the member's type. A member of another type does not bind to the declared
// reference and fails to compile.
#define INT_FIELD(path, sections, member)                                                      \
    Field { path, sections, IntValue([](TSettingsValues& v) -> std::optional<int>& { return v.member; }) }
#define BOOL_FIELD(path, sections, member)                                                     \
    Field { path, sections, BoolValue([](TSettingsValues& v) -> std::optional<bool>& { return v.member; }) }
#define TEXT_FIELD(path, sections, member)                                                     \
    Field { path, sections, TextValue([](TSettingsValues& v) -> std::optional<QString>& { return v.member; }) }
// Expands to seven fields under `prefix`. The last one, ShortCount, reaches the shared top-level
// member rather than a member of `naming`, so both NamingOptions groups write the same value. On
// reading, the Renamer group comes later in the table and overrides the CDripper one.
#define NAMING_FIELDS(prefix, sections, naming)                                                \
    TEXT_FIELD(prefix "/Mask", sections, naming.Mask),                                          \
        TEXT_FIELD(prefix "/Seperator", sections, naming.Seperator),                            \
        TEXT_FIELD(prefix "/CustomText", sections, naming.CustomText),                          \
        TEXT_FIELD(prefix "/Demo", sections, naming.Demo),                                      \
        BOOL_FIELD(prefix "/AutoFolder", sections, naming.AutoFolder),                          \
        BOOL_FIELD(prefix "/AutoFolderPublisher", sections, naming.AutoFolderPublisher),        \
        INT_FIELD(prefix "/ShortCount", sections, ShortCount)

// Every value in the order it is written and read.
const std::vector<Field>& Fields() {
    // Built once on first use. Its order is the element order on writing and the order in which
    // members are assigned on reading.
    static const std::vector<Field> fields = {
        INT_FIELD("CDDBversion", O, CDDBversion),
        TEXT_FIELD("sdxLocation", O, sdxLocation),
        TEXT_FIELD("FreeDbHost", O, FreeDbHost),
        TEXT_FIELD("SFXdbHost", O, SFXdbHost),
        TEXT_FIELD("WebHost", O, WebHost),
        INT_FIELD("Layout/ColumnWidth", L, ColumnWidth),
        INT_FIELD("Layout/TagWidth", L, TagWidth),
        INT_FIELD("Layout/TagHeight", L, TagHeight),
        INT_FIELD("Layout/TagX", L, TagX),
        INT_FIELD("Layout/TagY", L, TagY),
        TEXT_FIELD("Layout/MODE", L, MODE),
        INT_FIELD("Layout/CDtab", L, CDtab),
        INT_FIELD("Layout/MainWindow/Left", L | W, Left),
        INT_FIELD("Layout/MainWindow/Top", L | W, Top),
        INT_FIELD("Layout/MainWindow/Width", L | W, Width),
        INT_FIELD("Layout/MainWindow/Height", L | W, Height),
        INT_FIELD("CDripper/DriveNumber", C, DriveNumber),
        TEXT_FIELD("CDripper/cdOutputRoot", C, cdOutputRoot),
        BOOL_FIELD("CDripper/cdAutoMusFreeDb", C | O, cdAutoMusFreeDb),
        BOOL_FIELD("CDripper/cdAutoSFXFreeDb", C | O, cdAutoSFXFreeDb),
        BOOL_FIELD("CDripper/cdAutoPost", C | O, cdAutoPost),
        BOOL_FIELD("CDripper/cdAutoSFXdb", C | O, cdAutoSFXdb),
        NAMING_FIELDS("CDripper/NamingOptions", C, CdNaming),
        TEXT_FIELD("CDripper/OutputFormat/AudioFormat", C, AudioFormat),
        INT_FIELD("CDripper/OutputFormat/SampleRate", C, SampleRate),
        INT_FIELD("CDripper/OutputFormat/BitDepth", C, BitDepth),
        INT_FIELD("CDripper/OutputFormat/BitRate", C, BitRate),
        BOOL_FIELD("CDripper/SFXcd/chkSFXbwav", C, chkSFXbwav),
        BOOL_FIELD("CDripper/SFXcd/chkSfxId3", C, chkSfxId3),
        BOOL_FIELD("CDripper/SFXcd/chksfxIXML", C, chksfxIXML),
        BOOL_FIELD("CDripper/MusicCD/chkMusicbwav", C, chkMusicbwav),
        BOOL_FIELD("CDripper/MusicCD/chkMusicId3", C, chkMusicId3),
        BOOL_FIELD("CDripper/MusicCD/chkMusicIXML", C, chkMusicIXML),
        NAMING_FIELDS("Renamer/NamingOptions", R, RenameNaming),
        BOOL_FIELD("Renamer/DoRename", R, DoRename),
        BOOL_FIELD("Renamer/DoBwav", R, DoBwav),
        BOOL_FIELD("Renamer/DoID3", R, DoID3),
        BOOL_FIELD("Renamer/DoiXML", R, DoiXML),
        TEXT_FIELD("Renamer/LastFolder", R, LastFolder),
    };
    return fields;
}

unsigned SectionMaskOf(TSettingsSections sections) {
    unsigned mask = 0;
    if (sections.Options)
        mask |= O;
    if (sections.Layout)
        mask |= L;
    // W is set only together with Layout. With Layout chosen but MainWindow not, the mask is L; a
    // field marked L | W then gives (L|W) & L = L, which differs from L|W, so only the window
    // position and size are left out.
    if (sections.Layout && sections.MainWindow)
        mask |= W;
    if (sections.Ripper)
        mask |= C;
    if (sections.Renamer)
        mask |= R;
    return mask;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// The element at `path` below `root`, created where missing (the last child of that name is
// reused, so elements of one group stay together in the written order).
pugi::xml_node ElementForWriting(pugi::xml_node root, const QString& path) {
    pugi::xml_node node = root;
    for (const QString& name : path.split('/')) {
        const std::string utf8Name = Utf8(name);
        // Only the last child is checked. Layout/MainWindow/Left creates MainWindow under Layout,
        // and Top then finds it as Layout's last child. A group that is no longer the last child
        // would get a second element of the same name.
        pugi::xml_node last = node.last_child();
        node = (last && utf8Name == last.name()) ? last : node.append_child(utf8Name.c_str());
    }
    return node;
}

// Call it only for a field whose value HasValue reported set, because value() throws
// std::bad_optional_access on an unset member. Booleans are written as "True"/"False", which
// ParseBool reads back.
QString ValueText(const Field& field, TSettingsValues& values) {
    if (auto access = std::get_if<IntValue>(&field.value))
        return QString::number((*access)(values).value());
    if (auto access = std::get_if<BoolValue>(&field.value))
        return (*access)(values).value() ? "True" : "False";
    return (*std::get<TextValue>(field.value))(values).value();
}

bool HasValue(const Field& field, TSettingsValues& values) {
    return std::visit([&](auto access) { return access(values).has_value(); }, field.value);
}

// Written in the list's order, one element per action, named after the action. An unset list still
// writes an empty Shortcuts element.
void ComposeShortcuts(pugi::xml_node root, const TSettingsValues& values) {
    pugi::xml_node shortcuts = root.append_child("Shortcuts");
    for (const auto& [action, shortcut] : values.Shortcuts.value_or(QList<QPair<QString, QString>>()))
        shortcuts.append_child(Utf8(action).c_str()).text().set(Utf8(shortcut).c_str());
}

// The element at `path` below `root` (first match of each name), or an empty node.
pugi::xml_node FindElement(pugi::xml_node root, const char* path) {
    pugi::xml_node node = root;
    for (const QString& name : QString::fromLatin1(path).split('/')) {
        node = node.child(Utf8(name).c_str());
        // The null node left here makes the caller skip the field.
        if (!node)
            break;
    }
    return node;
}

bool ParseInt(const QString& text, int& value) {
    bool ok = false;
    // Empty or out-of-range text fails and leaves 0 in `value`.
    value = text.toInt(&ok);
    return ok;
}

// "True"/"False" in any letter case, or a number (0 false, any other true).
bool ParseBool(const QString& text, bool& value) {
    // Examples: "TRUE" gives true, "0" gives false and "2" gives true. "yes" fails, which makes
    // Parse return Failed.
    if (text.compare("True", Qt::CaseInsensitive) == 0 ||
        text.compare("False", Qt::CaseInsensitive) == 0) {
        value = text.compare("True", Qt::CaseInsensitive) == 0;
        return true;
    }
    int number = 0;
    if (!ParseInt(text, number))
        return false;
    value = number != 0;
    return true;
}

// A text field accepts anything, including an empty element. An int or bool field that does not
// convert leaves its member unchanged and returns false.
bool ReadField(const Field& field, const QString& text, TSettingsValues& values) {
    if (auto access = std::get_if<IntValue>(&field.value)) {
        int number = 0;
        if (!ParseInt(text, number))
            return false;
        (*access)(values) = number;
    } else if (auto access = std::get_if<BoolValue>(&field.value)) {
        bool flag = false;
        if (!ParseBool(text, flag))
            return false;
        (*access)(values) = flag;
    } else {
        (*std::get<TextValue>(field.value))(values) = text;
    }
    return true;
}

void ReadShortcuts(pugi::xml_node root, TSettingsValues& values) {
    pugi::xml_node shortcuts = root.child("Shortcuts");
    if (!shortcuts)
        return;
    QList<QPair<QString, QString>> found;
    for (pugi::xml_node element : shortcuts.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const QString name = QString::fromStdString(element.name());
        // Keeps the first element of each name and ignores later duplicates. Comments and text
        // among the children are skipped.
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [&](const auto& entry) { return entry.first == name; });
        if (!seen)
            found.append({name, QString::fromStdString(element.child_value())});
    }
    // A missing Shortcuts element leaves the member untouched, while an empty one sets it to an
    // empty list.
    values.Shortcuts = found;
}

} // namespace

QByteArray TSettingsDocument::Compose(const TSettingsValues& values, TSettingsSections sections) {
    TSettingsValues readable = values; // the field accessors take a mutable record
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Trackmothsettings");
    const unsigned included = SectionMaskOf(sections);
    for (const Field& field : Fields()) {
        if ((field.sections & included) != field.sections || !HasValue(field, readable))
            continue;
        // Both checks happen above, so ValueText never meets an unset optional.
        ElementForWriting(root, field.path).text().set(Utf8(ValueText(field, readable)).c_str());
    }
    // Shortcuts belong to Options. They are appended after every table field, so they become the
    // root's last element.
    if (sections.Options)
        ComposeShortcuts(root, values);
    std::ostringstream out;
    // Indents by two spaces. With format_default, pugixml writes an XML declaration first.
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

void TSettingsDocument::Save(const QString& fileName, const TSettingsValues& values,
                             TSettingsSections sections) {
    const QByteArray text = Compose(values, sections);
    // The error text of SaveWholeFile becomes part of the exception message.
    if (const TResult saved = SaveWholeFile(fileName, text); !saved)
        throw EAppError(QString("Cannot write %1: %2").arg(fileName, saved.ErrorText()));
}

TSettingsDocument::ReadResult TSettingsDocument::Parse(const QByteArray& text,
                                                       TSettingsValues& values) {
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps an element whose only content is whitespace, so such a text
    // value is read back as written instead of as empty.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(text.constData(), size_t(text.size()), options, pugi::encoding_utf8))
        return Failed;
    pugi::xml_node root = document.document_element();
    if (!root)
        return Failed;
    // Set before the table loop, so a DriveNumber element read later overrides it.
    if (FindElement(root, "CDripper"))
        values.DriveNumber = -1; // a ripper section without a drive selects none
    for (const Field& field : Fields()) {
        // The root's own name is not checked, and for each path only the first match is used.
        pugi::xml_node element = FindElement(root, field.path);
        if (!element)
            continue;
        // An element without text gives an empty string. For an int or bool field that fails the
        // whole read, and the values assigned before it stay set.
        if (!ReadField(field, QString::fromStdString(element.child_value()), values))
            return Failed;
    }
    // Reached only when every field converted, so a failed read leaves Shortcuts unread.
    ReadShortcuts(root, values);
    return Read;
}

TSettingsDocument::ReadResult TSettingsDocument::Load(const QString& fileName,
                                                      TSettingsValues& values) {
    QFile file(fileName);
    if (!file.exists())
        return Missing;
    // A file that exists but cannot be opened is told apart from a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return Failed;
    return Parse(file.readAll(), values);
}
