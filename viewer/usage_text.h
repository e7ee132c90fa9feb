// What `turnview --help` and `turnview --version` print.
#pragma once

#include <string>

std::string UsageText(bool slashHelp);
std::string VersionText();
