/*
 * Runs an action and turns an escaping exception into a message for the user, reporting whether
 * the action succeeded.
 */
#include "core/app/GeneralErrorDisplay.h"

#include "core/app/EAppError.h"
#include "core/app/IUserMessages.h"

#include <exception>

bool RunShowingErrors(IUserMessages& messages, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const EAppError& error) {
        messages.ShowMessage(error.Text());
    } catch (const std::exception& error) {
        messages.ShowMessage(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
