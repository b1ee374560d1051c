/*
 * Writes each text as one line to standard error in the local 8-bit encoding and answers every
 * question with false.
 */
#include "core/app/TStandardErrorMessages.h"

#include <cstdio>

void TStandardErrorMessages::ShowMessage(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

bool TStandardErrorMessages::AskOkCancel(const QString& text) {
    ShowMessage(text);
    return false;
}

bool TStandardErrorMessages::AskYesNo(const QString& text) {
    ShowMessage(text);
    return false;
}
