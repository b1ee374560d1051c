/*
 * Copies the import panel's disc fields into each sound of a list, and fills or clears its bext
 * templates according to the Broadcast box.
 */
#include "core/cdimport/DiscFields.h"

#include "core/app/SfxTagFields.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"

namespace {
const char* const descriptionTemplate = "%SoundDescription;";

// Keeps any template text already there, so only an empty template gets the default.
void FillIfEmpty(QString& text, const char* value) {
    if (text.isEmpty())
        text = value;
}
} // namespace

void ApplySfxFields(TSoundList& sounds, const TSfxDiscFields& fields) {
    for (tsound* sound : sounds) {
        CopySfxFieldsToId3(*sound, fields.Series, fields.CD, fields.Publisher);
        if (fields.Broadcast) {
            FillIfEmpty(sound->bwav, descriptionTemplate);
            FillIfEmpty(sound->bWav2, "%Publisher;");
            FillIfEmpty(sound->bWav3, "%CD;");
        } else {
            sound->bwav.clear();
        }
    }
}

void ApplyMusicFields(TSoundList& sounds, const TMusicDiscFields& fields) {
    for (tsound* sound : sounds) {
        TmyID3tag& id3 = sound->ID3;
        // The title comes from each sound's own description. The other fields are the same for the
        // whole disc.
        id3.Title = sound->Description;
        id3.Artist = fields.Artist;
        id3.Album = fields.Album;
        id3.Year = fields.Year;
        id3.Genre = fields.Genre;
        id3.GenreText = fields.Genre;
        id3.Disc = fields.Disc;
        id3.HasTag = id3.ComputeHasTag();
        if (fields.Broadcast)
            FillIfEmpty(sound->bwav, descriptionTemplate);
        else
            sound->bwav.clear();
    }
}
