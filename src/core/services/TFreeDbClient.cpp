/*
 * QueryDisc runs a whole lookup. It checks the id and the connection, sends the query, and then,
 * by the parsed answer, ends with a message or a failure, lets the picker choose through
 * PickDuplicate, or reads the one exact match through ReadDisc. Every request goes through Get,
 * which leaves the transport outcome in the lookup's Failure. URLs are built by plain
 * concatenation of the trimmed host and the given words.
 */
#include "core/services/TFreeDbClient.h"

#include "core/services/IConnectionCheck.h"
#include "core/services/IHttpClient.h"
#include "core/services/TCommaText.h"
#include "core/services/TFreeDbAnswers.h"

namespace {
const char* const cgiPath = "/~cddb/cddb.cgi";
} // namespace

TFreeDbClient::TFreeDbClient(IHttpClient& http, IConnectionCheck& connection, QString host)
    : http_(http), connection_(connection), host_(std::move(host)) {}

QByteArray TFreeDbClient::HelloSuffix() {
    // Spaces are written as '+', and the quotes go out unescaped, since the URL is sent byte for
    // byte.
    return "&hello=anonymous+localhost+\"Sonaphor+Sonaphor_CdRipper\"+1.0&proto=6";
}

QByteArray TFreeDbClient::QueryUrl(const QString& host, const QString& discId) {
    // The words of the disc id string become '+'-separated query words, so "7a0c3b09 12 150" gives
    // "7a0c3b09+12+150"; a quoted token loses its quotes.
    const QByteArray joined = TCommaText::Split(discId.toUtf8()).join('+');
    return "http://" + host.trimmed().toUtf8() + cgiPath + "?cmd=cddb+query+" + joined +
           HelloSuffix();
}

QByteArray TFreeDbClient::ReadUrl(const QString& host, const QByteArray& category,
                                  const QByteArray& discId) {
    return "http://" + host.trimmed().toUtf8() + cgiPath + "?cmd=cddb+read+" + category + "+" +
           discId + HelloSuffix();
}

QByteArray TFreeDbClient::Get(const QByteArray& url, TLookup& lookup) {
    THttpReply reply = http_.Send(ServiceRequest(url));
    // Failure holds the outcome even on success, so callers test it with !lookup.Failure; the body
    // is empty whenever the request failed.
    lookup.Failure = reply.Outcome;
    return reply.Body;
}

TFreeDbClient::TLookup TFreeDbClient::QueryDisc(const QString& discId, const TPicker& pick) {
    TLookup lookup;
    if (discId.trimmed().isEmpty()) {
        lookup.Failure = TResult::Error("There is no disc to look up");
        return lookup;
    }
    if (!connection_.IsInternetConnected(host_)) {
        lookup.Failure = TResult::Error("No connection");
        return lookup;
    }
    const QByteArray body = Get(QueryUrl(host_, discId), lookup);
    // On a transport or HTTP failure the lookup ends with Failure set and no message.
    if (!lookup.Failure)
        return lookup;
    const TFreeDbAnswers::TQuery query = TFreeDbAnswers::ParseQuery(body);
    switch (query.Result) {
    case TFreeDbAnswers::TQuery::NoResults:
        lookup.Message = NoResults;
        return lookup;
    case TFreeDbAnswers::TQuery::Refused:
        lookup.Failure = TResult::Error("freedb refused the query");
        return lookup;
    case TFreeDbAnswers::TQuery::Several:
        return PickDuplicate(query.Matches, pick);
    case TFreeDbAnswers::TQuery::NoResponse:
        lookup.Message = NoResponse;
        return lookup;
    case TFreeDbAnswers::TQuery::Single:
        break;
    }
    // The read replaces the whole lookup, so its Failure, Message and Entry are what is returned;
    // DirectMatch is then set whatever the read gave.
    lookup = ReadDisc(query.Category, query.DiscId);
    lookup.DirectMatch = true;
    return lookup;
}

TFreeDbClient::TLookup TFreeDbClient::ReadDisc(const QByteArray& category,
                                               const QByteArray& discId) {
    TLookup lookup;
    // Checked here as well, because ReadDisc is public and the category and disc id go into the
    // URL unescaped.
    if (!TFreeDbAnswers::IsCategory(category) || !TFreeDbAnswers::IsDiscId(discId)) {
        lookup.Failure = TResult::Error("freedb named no valid entry");
        return lookup;
    }
    const QByteArray body = Get(ReadUrl(host_, category, discId), lookup);
    if (!lookup.Failure)
        return lookup;
    TFreeDbAnswers::TRead read = TFreeDbAnswers::ParseRead(body);
    switch (read.Result) {
    // NotFound and SeveralFound keep the successful fetch outcome in Failure and only set a
    // message to show.
    case TFreeDbAnswers::TRead::NotFound:
        lookup.Message = NotFound;
        break;
    case TFreeDbAnswers::TRead::SeveralFound:
        lookup.Message = SeveralFound;
        break;
    case TFreeDbAnswers::TRead::NoEntry:
        lookup.Failure = TResult::Error("freedb sent no entry");
        break;
    case TFreeDbAnswers::TRead::Found:
        lookup.Read = true;
        lookup.Entry = std::move(read.Entry);
        break;
    }
    return lookup;
}

TFreeDbClient::TLookup TFreeDbClient::PickDuplicate(const QList<TFreeDbMatch>& matches,
                                                    const TPicker& pick) {
    const int chosen = pick ? pick(matches) : -1;
    // An empty picker, a choice of -1 or an out-of-range index yields a default lookup: no
    // message, and nothing read.
    if (chosen < 0 || chosen >= matches.size())
        return TLookup(); // closed without a choice: nothing is read
    return ReadDisc(matches[chosen].Category, matches[chosen].DiscId);
}
