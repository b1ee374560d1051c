#pragma once

#include "core/services/THelpServices.h"
#include "core/services/TUpdateCheck.h"

class IUserMessages;

// Tells the user what an update check found and acts on the answer: hands over to the updater
// "Upmender" beside the program and leaves, or opens the download page.
class TUpdateQuestions {
public:
    TUpdateQuestions(const THelpServices& services, IUserMessages& messages)
        : services_(services), messages_(messages) {}

    void Run(const TUpdateCheck::TOffer& offer);
    QString UpdaterPath() const;

private:
    void Install(const TUpdateCheck::TUpdateInfo& info);
    void Download(const TUpdateCheck::TUpdateInfo& info);

    const THelpServices& services_;
    IUserMessages& messages_;
};
