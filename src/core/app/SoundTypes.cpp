/*
 * Maps audio formats to their settings text and file extension through one table indexed by the
 * enum value.
 */
#include "core/app/SoundTypes.h"

namespace {
struct FormatNames {
    TAudioFormat format;
    const char* text;
    const char* extension;
};

// Rows must stay in enum order, because the lookups index by the format's value: sfAIFF, value 4,
// is the fifth row.
constexpr FormatNames formatNames[] = {
    {sfwav, "wav", ".wav"},  {sfmp3, "mp3", ".mp3"},   {sfFLAC, "flac", ".flac"},
    {sfwp, "wp", ".wp"},     {sfAIFF, "aiff", ".aif"},
};
} // namespace

QString AudioFormatText(TAudioFormat format) {
    return QString::fromLatin1(formatNames[format].text);
}

QString AudioFormatExtension(TAudioFormat format) {
    return QString::fromLatin1(formatNames[format].extension);
}

// Case-sensitive: "WAV" finds no format and leaves `format` untouched.
bool AudioFormatFromText(const QString& text, TAudioFormat& format) {
    for (const FormatNames& names : formatNames) {
        if (text == QLatin1String(names.text)) {
            format = names.format;
            return true;
        }
    }
    return false;
}
