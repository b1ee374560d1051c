/*
 * Builds the help menu, with three web pages under an "Online" submenu, and connects each entry to
 * its handler through ConnectShowingErrors so that exceptions reach the user. Web pages open
 * through the injected URL opener at paths on the services' web host. The manual is looked up with
 * TProgramFolder, and the update check runs TUpdateCheck for today's date and hands its offer to
 * TUpdateQuestions.
 */
#include "gui/services/THelpMenu.h"

#include "core/app/ConnectShowingErrors.h"
#include "core/app/IUserMessages.h"
#include "core/app/TProgramFolder.h"
#include "core/services/IUrlOpener.h"
#include "core/services/TUpdateCheck.h"
#include "gui/services/TUpdateQuestions.h"

#include <QDate>
#include <QFileInfo>

THelpMenu::THelpMenu(THelpServices services, IUserMessages& messages, QWidget* parent)
    : QMenu(parent), services_(std::move(services)), messages_(messages) {
    setObjectName("HelpMenu");
    // Takes a member-function pointer so each entry's handler runs on this menu object.
    auto add = [this](QMenu* menu, const QString& caption, void (THelpMenu::*handler)()) {
        QAction* action = menu->addAction(caption);
        ConnectShowingErrors(messages_, action, &QAction::triggered, this, handler);
    };
    add(this, "PDF manual", &THelpMenu::PDFmanual1Click);
    QMenu* online = addMenu("Online");
    add(online, "Online help", &THelpMenu::Onlinehelp1Click);
    add(online, "Report bugs or suggest new features", &THelpMenu::Reportbugsorsuggestnewfeatures1Click);
    add(online, "User forum", &THelpMenu::Userforum1Click);
    add(this, "Check for updates", &THelpMenu::Checkforupdates1Click);
    add(this, "About", &THelpMenu::About1Click);
}

// Matches exact action text in the top-level entries and one level of submenus, returning the
// first hit or null. Deeper submenus are not searched.
QAction* THelpMenu::Entry(const QString& caption) const {
    for (QAction* action : actions()) {
        if (action->text() == caption)
            return action;
        if (QMenu* submenu = action->menu())
            for (QAction* inner : submenu->actions())
                if (inner->text() == caption)
                    return inner;
    }
    return nullptr;
}

void THelpMenu::PDFmanual1Click() {
    // Beside a program run from its build folder; in share/trackmoth when installed.
    const QString manual = TProgramFolder::ShippedFile(services_.ExecutableFolder, ManualFileName);
    // A missing file gets its own message naming the path where the manual is expected, and
    // nothing is opened.
    if (!QFileInfo::exists(manual)) {
        messages_.ShowMessage("The manual was not found. It belongs here:\n" + manual);
        return;
    }
    // Shown later, from the event loop, once the desktop has said it could not open it.
    services_.Opener->Open(QUrl::fromLocalFile(manual), [&messages = messages_, manual] {
        messages.ShowMessage(
            "No program on this computer could open the PDF manual. You find it here:\n" + manual);
    });
}

void THelpMenu::OpenPage(const char* path) { services_.Opener->Open(QUrl(services_.WebUrl(path))); }

void THelpMenu::Onlinehelp1Click() { OpenPage("/trackmoth/help/webhelp"); }

void THelpMenu::Reportbugsorsuggestnewfeatures1Click() { OpenPage("/contact.asp"); }

void THelpMenu::Userforum1Click() { OpenPage("/forum"); }

void THelpMenu::Checkforupdates1Click() {
    // A fresh check is made for each press; its offer decides what TUpdateQuestions asks.
    TUpdateCheck check(*services_.Http, *services_.Connection, services_.WebHost(),
                       services_.ProgramFolder);
    TUpdateQuestions(services_, messages_).Run(check.Check(QDate::currentDate()));
}

void THelpMenu::About1Click() {
    if (ShowAbout)
        ShowAbout();
}
