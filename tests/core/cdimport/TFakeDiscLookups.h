/*
 * Each lookup call is recorded as one line of text, so a test can compare the whole sequence in
 * order. KnownDbId and Chosen set the answers, and AddDisc keeps the descriptions it receives.
 * Tests clear Calls between cases and expect lines such as "Fill 7" or "LinkDisc 12 a20b1e0f".
 */
#pragma once

#include "core/cdimport/IDiscLookups.h"

#include <QStringList>

// Lookups that answer as the test says and record each call as a line.
class TFakeDiscLookups : public IDiscLookups {
public:
    int KnownDbId = -1; // what FindDbIdForDisc finds; -1: the disc is unknown
    // ChosenDbId returns this; -1 leads the controller to AddDisc instead of LinkDisc.
    int Chosen = -1;
    QStringList Calls;
    QStringList AddedDescriptions;

    void ResetSelection() override { Calls.append("ResetSelection"); }
    void FreeDb(bool music) override { Calls.append(music ? "FreeDb music" : "FreeDb sfx"); }
    bool FindDbIdForDisc(const QString& discId, int& dbId) override {
        Calls.append("FindDbIdForDisc " + discId);
        // dbId is written even when the disc is unknown, and the return value alone says whether
        // the id was found.
        dbId = KnownDbId;
        return KnownDbId >= 0;
    }
    void FillFromDatabase(int dbId) override { Calls.append(QString("Fill %1").arg(dbId)); }
    int ChosenDbId() const override { return Chosen; }
    void LinkDisc(int dbId, const QString& discId) override {
        Calls.append(QString("LinkDisc %1 %2").arg(dbId).arg(discId));
    }
    void AddDisc(const QString& publisher, const QString& series, const QString& cd,
                 const QString& discId, const QStringList& descriptions) override {
        Calls.append(QString("AddDisc %1/%2/%3 %4").arg(publisher, series, cd, discId));
        AddedDescriptions = descriptions;
    }
};
