// The locale the user's messages are asked in: POSIX's LC_ALL, then LC_MESSAGES, then LANG
// (the first that is set and not empty); on Windows the user's display language, named as a
// locale ("ja", "en"). Empty where nothing says.
#pragma once

#include <string>

std::string MessagesLocaleName();
