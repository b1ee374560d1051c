/*
 * Fills a sound's ID3 fields from its description and the disc's series, CD and publisher.
 */
#include "core/app/SfxTagFields.h"

#include "core/app/tsound.h"

void CopySfxFieldsToId3(tsound& sound, const QString& series, const QString& cd,
                        const QString& publisher) {
    TmyID3tag& id3 = sound.ID3;
    id3.Title = sound.Description;
    id3.Comment = sound.Description;
    id3.Artist = series;
    id3.Album = cd;
    id3.Publisher = publisher;
    // HasTag is recomputed last, from the fields just assigned.
    id3.HasTag = id3.ComputeHasTag();
}
