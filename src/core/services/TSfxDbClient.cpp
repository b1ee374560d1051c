/*
 * Talks to the SFX CD database server and keeps a cached copy of its full database in the program
 * folder. Search first refreshes that cache when the file is missing or has not yet been checked
 * in this run, then takes either the server's answer for the given fields or the whole database,
 * and reads the result into a single record or a tree. For a single record the tracks are loaded
 * at once, and the selection (Producer, Series, CD, DbId, TrackNames) stays on the object between
 * calls. cddbVersion is held by reference, so a newer revision taken here updates the caller's
 * number.
 */
#include "core/services/TSfxDbClient.h"

#include "core/app/FileReplacement.h"

#include "core/services/IConnectionCheck.h"
#include "core/services/IHttpClient.h"
#include "core/services/TSfxDbDocument.h"
#include "core/services/TextLines.h"
#include "core/services/UrlEncoding.h"

#include <QFile>

namespace {
// Only the first eight characters of the disc id are sent: "0a0c3b09 12 150" gives "0a0c3b09".
QByteArray DiscKey(const QString& discId) { return discId.left(8).toUtf8(); }

TResult WriteCache(const QString& path, const QByteArray& document) {
    if (const TResult saved = SaveWholeFile(path, document); !saved)
        return TResult::Error(QString("Cannot write %1: %2").arg(path, saved.ErrorText()));
    return TResult::Ok();
}
} // namespace

TSfxDbClient::TSfxDbClient(IHttpClient& http, IConnectionCheck& connection,
                           std::function<QString()> host, QString programFolder, int& cddbVersion)
    : http_(http), connection_(connection), host_(std::move(host)),
      programFolder_(std::move(programFolder)), cddbVersion_(cddbVersion) {}

QString TSfxDbClient::CachePath() const { return programFolder_ + "/" + CacheFileName; }

// host_ is called for every URL, so a changed host setting takes effect with the next request.
QByteArray TSfxDbClient::Url(const char* endpoint) const {
    return "http://" + host_().trimmed().toUtf8() + BasePath + endpoint;
}

QByteArray TSfxDbClient::SearchUrl(const QString& producer, const QString& series,
                                   const QString& cd) const {
    return Url("qDB.asp") + "?Producer=" + UrlQueryValue(producer.toUtf8()) +
           "&CD=" + UrlQueryValue(cd.toUtf8()) + "&Series=" + UrlQueryValue(series.toUtf8());
}

// HasServer is tested first, so no connection check runs when there is no host.
bool TSfxDbClient::Connected() { return HasServer() && connection_.IsInternetConnected(host_()); }

TResult TSfxDbClient::Fetch(const QByteArray& url, QByteArray& body) {
    THttpReply reply = http_.Send(ServiceRequest(url));
    // body receives whatever the reply carried, which is empty on failure, so callers need not
    // clear it.
    body = reply.Body;
    return reply.Outcome;
}

TSfxDbClient::TSearch TSfxDbClient::Search(const QString& producer, const QString& series,
                                           const QString& cd) {
    TSearch search;
    if (!HasServer()) {
        search.Error = NoServerMessage;
        return search;
    }
    // Without a connection the search ends quietly: nothing found and no error text.
    if (!Connected())
        return search;
    TDocument document;
    const TResult fetched = FetchDocument(producer, series, cd, document);
    if (!fetched)
        search.Error = fetched.ErrorText();
    // The document is read even after a failed fetch, and an error from reading it replaces the
    // fetch error.
    ReadDocument(document, search);
    return search;
}

TResult TSfxDbClient::RefreshCache(TDocument& fresh) {
    // Set before any request, so a failing check is not retried on every search in this run; later
    // searches refresh again only when the cache file is gone.
    RevisionChecked = true;
    QByteArray answer;
    if (TResult result = Fetch(Url("qVersion.asp"), answer); !result)
        return result;
    int revision = 0;
    if (TResult result = TSfxDbDocument::ParseRevision(answer, revision); !result)
        return result;
    // Nothing is downloaded when the stored revision is at least the server's: with 41 stored and
    // 41 offered, the cache stays as it is.
    if (cddbVersion_ >= revision)
        return TResult::Ok();
    QByteArray database;
    if (TResult result = Fetch(Url("qDB.asp"), database); !result)
        return result;
    // A download with no line leaves the cache and the revision untouched, yet still counts as
    // success.
    if (CountTextLines(database, 1) == 0)
        return TResult::Ok();
    // A broken download must not take the place of a good copy.
    TSfxDbDocument::TDatabase parsed = TSfxDbDocument::ParseDatabase(database);
    if (!parsed.Outcome)
        return parsed.Outcome;
    // The revision number is taken over only after the file was written, so a failed write leaves
    // the old number in place.
    if (TResult result = WriteCache(CachePath(), database); !result)
        return result;
    cddbVersion_ = revision;
    // The caller may use this parsed copy instead of reading the file back.
    fresh.Text = std::move(database);
    fresh.Parsed = std::move(parsed);
    return TResult::Ok();
}

TResult TSfxDbClient::FetchDocument(const QString& producer, const QString& series,
                                    const QString& cd, TDocument& document) {
    TDocument fresh;
    // A failed refresh ends the fetch before any search is sent.
    if (!QFile::exists(CachePath()) || !RevisionChecked)
        if (TResult result = RefreshCache(fresh); !result)
            return result;
    const QByteArray searchUrl = SearchUrl(producer, series, cd);
    // Any filled field means a search on the server; with all fields empty, the whole database
    // comes from this run's download or from the cache file.
    if (!producer.isEmpty() || !series.isEmpty() || !cd.isEmpty()) {
        if (TResult result = Fetch(searchUrl, document.Text); !result)
            return result;
    } else if (fresh.Parsed) {
        document = std::move(fresh); // the cache was written from it a moment ago
    } else {
        QFile cache(CachePath());
        // A cache file that cannot be opened gives empty text, which the check below turns into a
        // request to the server.
        document.Text = cache.open(QIODevice::ReadOnly) ? cache.readAll() : QByteArray();
    }
    // Too little for a document: ask the server, whatever was asked before.
    if (CountTextLines(document.Text, 2) < 2) {
        // The parsed copy is dropped, so ReadDocument parses the newly fetched text instead of the
        // old copy.
        document.Parsed.reset();
        return Fetch(searchUrl, document.Text);
    }
    return TResult::Ok();
}

void TSfxDbClient::ReadDocument(const TDocument& document, TSearch& search) {
    const TSfxDbDocument::TDatabase database =
        document.Parsed ? *document.Parsed : TSfxDbDocument::ParseDatabase(document.Text);
    if (!database.Outcome) {
        search.Error = database.Outcome.ErrorText();
        return;
    }
    // Zero records leave Found false with no error. One record goes to TakeSingle. Two or more
    // build a tree, and its errors are joined into Error one per line while Found stays true.
    if (database.Records.size() == 1) {
        TakeSingle(database.Records.first(), search);
    } else if (database.Records.size() >= 2) {
        search.Tree = TSfxDbTree::Build(database.Records);
        search.Found = true;
        if (!search.Tree.Errors.isEmpty())
            search.Error = search.Tree.Errors.join('\n');
    }
}

void TSfxDbClient::TakeSingle(const TSfxDbRecord& record, TSearch& search) {
    int id = 0;
    // The id is the text after the CD entry; a record without a CD or without a readable number
    // cannot be loaded.
    if (!record.HasCD || !TSfxDbDocument::ParseInteger(record.IdAfterCD, id)) {
        search.Error = "The database's only match has no CD title and database id";
        return;
    }
    // When the record has no series, the series of an earlier selection is kept.
    if (record.HasSeries)
        Series = record.Series;
    CD = record.CD;
    // The result is ignored: the match counts as found even when its tracks could not be fetched.
    LoadTracks(id);
    search.Found = true;
    search.Single = true;
}

bool TSfxDbClient::LoadTracks(int dbId) {
    // Emptied first, so a failed load never leaves the tracks of an earlier disc behind.
    TrackNames.clear();
    if (!Connected())
        return false;
    // DbId is set before the fetch, so a failed request still records the chosen id.
    DbId = dbId;
    QByteArray answer;
    if (!Fetch(Url("TracksFromDbid.asp") + "?ID=" + QByteArray::number(dbId), answer))
        return true; // the choice stands; its tracks simply did not come
    const TSfxDbTracks tracks = TSfxDbDocument::ParseTracks(answer);
    // An answer without its root keeps the choice but leaves TrackNames empty.
    if (!tracks.HasRoot)
        return true;
    // Each field that the answer carries overrides the stored one; fields it lacks keep their
    // earlier values.
    if (tracks.HasProducer)
        Producer = tracks.Producer;
    if (tracks.HasSeries)
        Series = tracks.Series;
    if (tracks.HasCD)
        CD = tracks.CD;
    TrackNames = tracks.TrackNames;
    return true;
}

bool TSfxDbClient::FindDbIdForDisc(const QString& discId, int& dbId) {
    dbId = 0;
    if (!Connected())
        return false;
    QByteArray answer;
    if (!Fetch(Url("DBidFromCDid.asp") + "?CDID=" + DiscKey(discId), answer))
        return false;
    const QString text = QString::fromUtf8(answer).trimmed();
    // An empty answer and the text "No Results" both mean no id.
    if (text.isEmpty() || text == "No Results")
        return false;
    return TSfxDbDocument::ParseInteger(text, dbId);
}

TResult TSfxDbClient::LinkDisc(int dbId, const QString& discId) {
    const std::optional<THttpRequest> request = LinkDiscRequest(dbId, discId);
    // Without a configured host the message is the same one a search gives; otherwise only the
    // outcome of the transfer and its status is returned, and the body is ignored.
    if (!request)
        return TResult::Error(NoServerMessage);
    return http_.Send(*request).Outcome;
}

TResult TSfxDbClient::AddDisc(const QString& producer, const QString& series, const QString& cd,
                              const QString& discId, const QStringList& trackNames) {
    const std::optional<THttpRequest> request =
        AddDiscRequest(producer, series, cd, discId, trackNames);
    if (!request)
        return TResult::Error(NoServerMessage);
    return http_.Send(*request).Outcome;
}

std::optional<THttpRequest> TSfxDbClient::LinkDiscRequest(int dbId, const QString& discId) const {
    if (!HasServer())
        return std::nullopt;
    // The disc key is escaped, and dbId goes in as a decimal number.
    return ServiceRequest(Url("UpdateCDDBid.asp") + "?CDDBid=" + UrlQueryValue(DiscKey(discId)) +
                          "&ID=" + QByteArray::number(dbId));
}

std::optional<THttpRequest> TSfxDbClient::AddDiscRequest(const QString& producer,
                                                         const QString& series, const QString& cd,
                                                         const QString& discId,
                                                         const QStringList& trackNames) const {
    if (!HasServer())
        return std::nullopt;
    QByteArray tracks;
    for (const QString& name : trackNames)
        tracks += name.toUtf8() + "\r\n";
    THttpRequest request = ServiceRequest(Url("softDoAddCD.asp"));
    request.Method = "POST";
    request.Headers.append(qMakePair(QByteArray("Content-Type"),
                                     QByteArray("application/x-www-form-urlencoded")));
    request.Body = FormBody({{"Series", series.toUtf8()},
                             {"CD", cd.toUtf8()},
                             {"Producer", producer.toUtf8()},
                             {"CDid", DiscKey(discId)},
                             {"Lang", "English"},
                             {"Tracks", tracks}});
    return request;
}

void TSfxDbClient::ResetSelection() {
    CD.clear();
    Series.clear();
    // DbId -1 marks no selection, unlike the 0 that FindDbIdForDisc starts from; Producer is left
    // as it is.
    DbId = -1;
    TrackNames.clear();
}
