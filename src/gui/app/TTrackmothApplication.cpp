/*
 * Names the application and runs each event dispatch inside RunShowingErrors, which reports to the
 * set messages or, until they are set, to standard error.
 */
#include "gui/app/TTrackmothApplication.h"

#include "core/app/GeneralErrorDisplay.h"

TTrackmothApplication::TTrackmothApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Trackmoth");
    setApplicationDisplayName("Trackmoth");
}

bool TTrackmothApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunShowingErrors(messages_ ? *messages_ : standardError_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
