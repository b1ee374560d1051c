#pragma once

#include "core/app/IUserMessages.h"

// Messages for a program without a window (and for a window's start before its boxes exist):
// each text goes to standard error, and a question is answered with "Cancel"/"No".
class TStandardErrorMessages : public IUserMessages {
public:
    void ShowMessage(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    bool AskYesNo(const QString& text) override;
};
