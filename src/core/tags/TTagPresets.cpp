/*
 * Stores each preset as one XML file named after the preset in folder_. SavePreset writes a
 * TAGpreset root with a BWAV node of three texts and an iXML node whose text is quoted. LoadPreset
 * reads the same nodes back and strips the quotes. PresetNames lists the files that LoadPreset can
 * open by name.
 */
#include "core/tags/TTagPresets.h"

#include "core/app/TFindFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>

namespace {
const QString presetExtension = QStringLiteral(".xml");

QString TextOf(const pugi::xml_node& node) { return QString::fromUtf8(node.text().get()); }

// The text goes in as UTF-8, and TextOf reads it back as UTF-8.
void AddText(pugi::xml_node parent, const char* name, const QString& text) {
    parent.append_child(name).text().set(text.toUtf8().constData());
}

// The name becomes a file name as typed; only what would put the file elsewhere is refused.
bool IsUsableName(const QString& name) {
    // For example, "Mix 1" and "a.b" pass, while "a/b", "." and ".." are refused.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

// The quotes keep leading and trailing line breaks and spaces of the iXML text intact.
QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Drops the last character, then the first, whatever they are.
QString Unquoted(QString text) {
    // "\"abc\"" gives "abc"; a one-character or empty text gives an empty one.
    text.chop(1);
    return text.mid(1);
}
} // namespace

TTagPresets::TTagPresets(const QString& programFolder)
    : folder_(QDir(programFolder).filePath(QLatin1String(SubFolder))) {}

QString TTagPresets::FileOf(const QString& name) const {
    // For name "Field" this gives "<folder_>/Field.xml"; the name goes in unchanged.
    return QDir(folder_).filePath(name + presetExtension);
}

QStringList TTagPresets::PresetNames() const {
    // A missing preset folder gives no names and no error.
    if (!QFileInfo(folder_).isDir())
        return {};
    TFindFile finder;
    finder.SetPath(folder_);
    finder.FileMask = QStringLiteral("*") + presetExtension;
    finder.FileAttr = ffaReadOnly | ffaArchive; // plain files: no folders, no hidden files
    QStringList names;
    for (const QString& path : finder.SearchByMask()) {
        const QString file = QFileInfo(path).fileName();
        // The mask ignores letter case, but a preset loads from name + ".xml" exactly.
        if (file.endsWith(presetExtension))
            names.append(file.chopped(presetExtension.size()));
    }
    // Stable, so names equal apart from case, like "Mix" and "mix", keep the finder's order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

TResult TTagPresets::SavePreset(const QString& name, const QString& description,
                                const QString& originator, const QString& reference,
                                const QString& ixml) const {
    // Returns before any folder or file is created.
    if (name.isEmpty())
        return TResult::Ok();
    if (!IsUsableName(name))
        return TResult::Error(
            QStringLiteral("Cannot save preset \"%1\": a preset name cannot hold \"/\"").arg(name));
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TAGpreset");
    pugi::xml_node bwav = root.append_child("BWAV");
    AddText(bwav, "Description", description);
    AddText(bwav, "Originator", originator);
    AddText(bwav, "Reference", reference);
    AddText(root.append_child("iXML"), "XMLdata", Quoted(ixml));
    // A failed mkpath is not checked here; it shows up as the write error below.
    QDir().mkpath(folder_);
    if (!document.save_file(QFile::encodeName(FileOf(name)).constData()))
        return TResult::Error(
            QStringLiteral("Cannot write file \"%1\"").arg(QDir::toNativeSeparators(FileOf(name))));
    return TResult::Ok();
}

TResult TTagPresets::LoadPreset(const QString& name, TTagPresetFields& fields) const {
    const QString file = FileOf(name);
    // An unusable name or a missing file returns Ok and leaves every field untouched.
    if (!IsUsableName(name) || !QFileInfo(file).isFile())
        return TResult::Ok();
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps a whitespace-only text when it is the element's only child.
    if (!document.load_file(QFile::encodeName(file).constData(),
                            pugi::parse_default | pugi::parse_ws_pcdata_single) ||
        !document.document_element())
        return TResult::Error(QStringLiteral("Error loading preset"));
    // The root's name is not checked; only its BWAV and iXML children are read.
    const pugi::xml_node preset = document.document_element();
    if (const pugi::xml_node bwav = preset.child("BWAV")) {
        if (const pugi::xml_node node = bwav.child("Description"))
            fields.Description = TextOf(node);
        if (const pugi::xml_node node = bwav.child("Originator"))
            fields.Originator = TextOf(node);
        if (const pugi::xml_node node = bwav.child("Reference"))
            fields.Reference = TextOf(node);
    }
    if (const pugi::xml_node ixml = preset.child("iXML"))
        fields.Ixml = Unquoted(TextOf(ixml.child("XMLdata")));
    return TResult::Ok();
}
