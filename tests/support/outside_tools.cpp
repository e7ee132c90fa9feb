/*
 * Searches PATH for programs and names those it does not find. ToolPath gives back the bare name
 * on failure, so MissingTools takes a slash in the result as the sign that the tool is there.
 */
#include "outside_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

std::string ToolPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string folder(folders.substr(0, colon));
        folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
        // An empty PATH entry, by convention the current directory, is passed over.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return name;
}

std::string MissingTools(std::initializer_list<const char*> names) {
    std::string missing;
    for (const char* name : names) {
        if (ToolPath(name).find('/') != std::string::npos) continue;
        if (!missing.empty()) missing += ' ';
        missing += name;
    }
    return missing;
}

bool ToolsRequired() {
    const char* required = std::getenv("TURNVIEW_REQUIRE_TOOLS");
    // Unset, empty and "0" all mean not required.
    return required != nullptr && *required != '\0' && std::string_view(required) != "0";
}
