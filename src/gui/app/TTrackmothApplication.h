#pragma once

#include "core/app/TStandardErrorMessages.h"

#include <QApplication>

// The application object. Its event dispatch is the general error display: an error that an
// action does not handle ends that action, its text is shown in a message box, and the
// program goes on.
class TTrackmothApplication : public QApplication {
public:
    TTrackmothApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Where the errors are shown (not owned); until it is set, on standard error.
    void SetMessages(IUserMessages* messages) { messages_ = messages; }

private:
    TStandardErrorMessages standardError_;
    IUserMessages* messages_ = nullptr;
};
