/*
 * Picks the sentence for a file that could not be loaded from the error code, the size and whether
 * the path is a folder, then writes it as a line for each language asked for.
 */
#include "load_problem.h"

#include <string_view>

#include "catalogue.h"
#include "failure_report.h"
#include "turn_record.h"

namespace {

Words SizeWords(MessageId id, std::uintmax_t size) {
    return Say(
        id, {{"has", Same(WithCommas(size))}, {"needed", Same(WithCommas(TurnRecordFileBytes))}});
}

}  // namespace

Words LoadProblemWords(const InOutError& error, std::optional<std::uintmax_t> size, bool folder) {
    // Tested first, so a folder is named as such whatever error code came with it.
    if (folder) return Say("load.folder");
    // Without a known size there are no figures to give, so this error then falls through to the
    // general message at the end.
    if (error.known && error.code == ReadPastEndOfFile && size) {
        return SizeWords(*size == 0 ? MessageId("load.empty") : MessageId("load.too_short"), *size);
    }
    if (error.known && error.code == FileNotFound) return Say("load.no_file");
    if (error.known && error.code == InvalidFilename) return Say("load.bad_path");
    if (error.known && error.code == AccessDenied) return Say("load.denied");
    return Say("load.unreadable", {{"message", Same(InOutMessage(error))}});
}

std::string LoadProblemLine(std::string_view shownPath, const InOutError& error,
                            std::optional<std::uintmax_t> size, bool folder,
                            const Writing& writing) {
    Words words = LoadProblemWords(error, size, folder);
    // Within a line, after the file's name, the sentence goes on in lower case.
    std::string& english = words.english;
    if (!english.empty() && english[0] >= 'A' && english[0] <= 'Z')
        english[0] = static_cast<char>(english[0] - 'A' + 'a');
    std::string lines;
    for (const Language language : {Language::Japanese, Language::English}) {
        // Both lets each language through, Japanese first; otherwise one line is written.
        if (writing.language != Language::Both && writing.language != language) continue;
        const Writing in{language, writing.charset};
        lines += "turnview: " + std::string(shownPath) + ": " + in(words) + "\n";
    }
    return lines;
}
