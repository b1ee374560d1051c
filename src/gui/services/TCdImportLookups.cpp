/*
 * Connects the CD import panel's two freedb buttons and its vovEZaz button to lookups that fill
 * the panel's fields and the sounds' descriptions. A freedb press builds a fresh TFreeDB through
 * the factory and queries the id that DiscId returns. It writes the entry only when one was read,
 * then always calls AfterFreeDb. The vovEZaz press searches the SFX database by the publisher,
 * series and CD fields; once a CD is chosen, it fills the SFX fields and descriptions and calls
 * AfterDatabaseFill. Errors in the handlers reach the user through ConnectShowingErrors.
 */
#include "gui/services/TCdImportLookups.h"

#include "core/app/ConnectShowingErrors.h"
#include "core/app/IUserMessages.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/services/TFreeDB.h"
#include "gui/services/TfSFXdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TCdImportLookups::TCdImportLookups(TfrCdimport& panel, TSoundList& sounds, TfSFXdb& sfxDb,
                                   std::function<std::unique_ptr<TFreeDB>()> makeFreeDb,
                                   IUserMessages& messages, QObject* parent)
    : QObject(parent), panel_(panel), sounds_(sounds), sfxDb_(sfxDb),
      makeFreeDb_(std::move(makeFreeDb)), messages_(messages) {
    ConnectShowingErrors(messages_, panel.btnMusicFreeDb, &QPushButton::clicked, this,
                         [this] { btnFreeDbClick(true); });
    ConnectShowingErrors(messages_, panel.btnSFXfreedb, &QPushButton::clicked, this,
                         [this] { btnFreeDbClick(false); });
    ConnectShowingErrors(messages_, panel.btnVOVezAZ, &QPushButton::clicked, this,
                         [this] { btnVOVezAZClick(); });
}

bool TCdImportLookups::btnFreeDbClick(bool music) {
    // The dialog is made anew for each press and destroyed, through the unique_ptr, when this
    // method returns.
    const std::unique_ptr<TFreeDB> freeDb = makeFreeDb_();
    const TFreeDbClient::TLookup lookup = freeDb->QueryDisc(DiscId());
    if (lookup.Read)
        WriteEntry(lookup.Entry);
    // This runs on a failed lookup too, so the panel copies its unchanged fields into the sounds
    // after every press.
    AfterFreeDb(music);
    return lookup.Read;
}

void TCdImportLookups::WriteEntry(const TFreeDbEntry& entry) {
    panel_.editArtist->setText(entry.Artist);
    // The freedb artist and album also go into the series and CD fields, so the SFX tab gets them
    // as well.
    panel_.editSeries->setText(entry.Artist);
    panel_.editAlbum->setText(entry.Album);
    panel_.editCD->setText(entry.Album);
    panel_.editGenre->setText(entry.Genre);
    panel_.editYear->setText(entry.Year);
    WriteDescriptions(entry.Titles);
}

void TCdImportLookups::WriteDescriptions(const QStringList& names) {
    // Only as many sounds as both lists cover are written. With 12 sounds and 10 titles, sounds 0
    // to 9 get titles and 10 and 11 keep their descriptions.
    const int count = std::min<int>(sounds_.Count(), int(names.size()));
    for (int i = 0; i < count; ++i)
        sounds_.Items(i)->Description = names[i];
}

bool TCdImportLookups::btnVOVezAZClick() {
    if (!SearchDatabase(panel_.editPublisher, panel_.editSeries, panel_.editCD, panel_.lblDB))
        return false;
    FillFromDatabase();
    return true;
}

bool TCdImportLookups::SearchDatabase(QLineEdit* publisher, QLineEdit* series, QLineEdit* cd,
                                      QLabel* searching) {
    if (!sfxDb_.HasServer()) {
        messages_.ShowMessage(TSfxDbClient::NoServerMessage);
        return false;
    }
    searching->show();
    // The label is repainted at once so it appears before the search blocks; it is hidden again
    // once the search and any choice are over.
    searching->repaint();
    bool single = false;
    const bool found = sfxDb_.Search(publisher->text(), series->text(), cd->text(), single);
    // With several matches, Choose shows the tree; with exactly one, nothing more is shown; with
    // none, Choose is skipped.
    const bool chosen = found && (single || sfxDb_.Choose());
    searching->hide();
    return chosen;
}

void TCdImportLookups::FillFromDatabase() {
    // The client holds the CD left there either by a single-match search or by the user's pick in
    // the tree.
    const TSfxDbClient& chosen = sfxDb_.Client();
    panel_.editSeries->setText(chosen.Series);
    panel_.editCD->setText(chosen.CD);
    panel_.editPublisher->setText(chosen.Producer);
    WriteDescriptions(chosen.TrackNames);
    AfterDatabaseFill();
}
