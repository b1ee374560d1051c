/*
 * Writes the panel's values into every sound in three passes over the whole list: tag fields
 * first, then the bext description rule, then the new file names.
 */
#include "core/naming/ApplyPanelFields.h"

#include "core/app/SfxTagFields.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/naming/NameBuilders.h"

void ApplyPanelFields(TSoundList& sounds, const TPanelValues& panel, const TFileNameOptions& naming) {
    for (tsound* sound : sounds)
        CopySfxFieldsToId3(*sound, panel.Series, panel.CD, panel.Publisher);
    ApplyBroadcastTagRule(sounds, panel.DoBwav);
    BuildRenameNames(sounds, naming, panel.DoRename);
}

void ApplyBroadcastTagRule(TSoundList& sounds, bool broadcastTag) {
    for (tsound* sound : sounds) {
        // With the tag on, an existing template is kept; only an empty one gets the default.
        if (!broadcastTag)
            sound->bwav.clear();
        else if (sound->bwav.isEmpty())
            sound->bwav = QStringLiteral("%SoundDescription;");
    }
}
