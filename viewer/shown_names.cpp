#include "shown_names.h"

#include <filesystem>
#include <set>

#include "command_line.h"

namespace {

using Parts = std::vector<std::filesystem::path>;

// The parts of a path as written, "." and "a/.." taken out, no empty last part.
Parts PartsOf(const std::string& path) {
    Parts parts;
    for (const std::filesystem::path& part : std::filesystem::path(path).lexically_normal()) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// The last `count` parts of `parts` (all of them where there are fewer), joined.
std::filesystem::path Tail(const Parts& parts, std::size_t count) {
    std::filesystem::path tail;
    const std::size_t from = parts.size() > count ? parts.size() - count : 0;
    for (std::size_t i = from; i < parts.size(); ++i) tail /= parts[i];
    return tail;
}

// Whether the paths' last `count` parts tell every two different paths apart.
bool TellsApart(const std::vector<Parts>& paths, std::size_t count) {
    std::set<Parts> different(paths.begin(), paths.end());
    std::set<std::filesystem::path> tails;
    for (const Parts& parts : different) tails.insert(Tail(parts, count));
    return tails.size() == different.size();
}

}  // namespace

std::vector<std::string> ShownNames(const std::vector<std::string>& paths) {
    std::vector<Parts> parts;
    std::size_t longest = 1;
    for (const std::string& path : paths) {
        parts.push_back(PartsOf(path));
        longest = std::max(longest, parts.back().size());
    }
    std::size_t count = 1;
    while (count < longest && !TellsApart(parts, count)) ++count;
    std::vector<std::string> names;
    for (const Parts& each : parts) names.push_back(ShownWord(Tail(each, count).string()));
    return names;
}
