#pragma once

#include <functional>

class IUserMessages;

// Runs `action`; an exception that escapes it is shown with its own text through `messages`
// and swallowed. Returns false when the action ended with an error.
bool RunShowingErrors(IUserMessages& messages, const std::function<void()>& action);
