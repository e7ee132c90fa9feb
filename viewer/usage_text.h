// What `turnview --help` and `turnview --version` print.
#pragma once

#include <string>
#include <string_view>

std::string UsageText(bool slashHelp);
// "turnview VERSION", and " (build id HEX)" where the executable has a GNU build id: what a
// failure report's addresses are to be resolved against (its debug file is named by it).
std::string VersionText(std::string_view buildId);
