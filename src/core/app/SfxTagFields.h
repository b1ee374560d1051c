#pragma once

#include <QString>

struct tsound;

// The one copy of a sound-effects disc's fields into a sound's ID3 fields, shared by the import
// panel and the rename/tag panel: title and comment from the sound's description, artist =
// series, album = CD, and the publisher.
void CopySfxFieldsToId3(tsound& sound, const QString& series, const QString& cd,
                        const QString& publisher);
