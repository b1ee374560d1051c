#pragma once

#include <QString>

// How code talks to the user: message boxes and questions with the program's fixed texts.
// Whoever shows messages is handed one: the program's message boxes, a recorder in tests,
// standard error without a window.
class IUserMessages {
public:
    virtual ~IUserMessages() = default;
    // A modal box with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // OK/Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text) = 0;
    // Yes/No; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
};
