// What `turnview --help` and `turnview --version` print.
#pragma once

#include <string>
#include <string_view>

#include "writing.h"

// The help in the reader's language, its Windows line for /? where `slashHelp`.
std::string UsageText(bool slashHelp, const Writing& writing);
// "turnview VERSION", and " (build id HEX)" where the executable has a GNU build id: what a
// failure report's addresses are to be resolved against (its debug file is named by it).
std::string VersionText(std::string_view buildId);
