/*
 * Chooses the words for a file that could not be used, in Japanese (Shift-JIS) and English
 * together. LoadProblemWords goes from the most specific cause to a general one, using Joined to
 * pair the two languages and SizeWords to add the sizes. LoadProblemLine takes the English half
 * and makes one line of it for standard error.
 */
#include "load_problem.h"

#include <string_view>

#include "failure_report.h"
#include "turn_record.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view Empty =
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x8B\xF3\x82\xC5\x82\xB7";  // ファイルが空です
constexpr std::string_view TooShort =
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x92\x5A\x82\xB7\x82\xAC\x82\xDC\x82\xB7";  // ファイルが短すぎます
constexpr std::string_view Bytes = "\x83\x6F\x83\x43\x83\x67";  // バイト
constexpr std::string_view Needed = "\x95\x4B\x97\x76";         // 必要
constexpr std::string_view Comma = "\x81\x41";                  // 、
constexpr std::string_view Folder =
    "\x83\x74\x83\x48\x83\x8B\x83\x5F\x81\x5B\x82\xC5\x82\xB7";  // フォルダーです
constexpr std::string_view NoFile =
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // ファイルがありません
// パスのフォルダーがないか、名前が長すぎます
constexpr std::string_view BadPath =
    "\x83\x70\x83\x58\x82\xCC\x83\x74\x83\x48\x83\x8B\x83\x5F\x81\x5B\x82\xAA\x82\xC8\x82\xA2"
    "\x82\xA9\x81\x41\x96\xBC\x91\x4F\x82\xAA\x92\xB7\x82\xB7\x82\xAC\x82\xDC\x82\xB7";
constexpr std::string_view Denied =
    "\x93\xC7\x82\xDE\x8C\xA0\x8C\xC0\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";  // 読む権限がありません
constexpr std::string_view Unreadable =
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x93\xC7\x82\xDF\x82\xDC\x82\xB9\x82\xF1";  // ファイルを読めません

// ": 1,000 バイト、6,264 バイト必要" / ": 1,000 bytes, 6,264 needed".
Words SizeWords(std::uintmax_t size) {
    // Both languages share the same digits; only the words around them differ.
    const std::string has = WithCommas(size);
    const std::string needed = WithCommas(TurnRecordFileBytes);
    return {": " + has + " " + std::string(Bytes) + std::string(Comma) + needed + " " +
                std::string(Bytes) + std::string(Needed),
            ": " + has + " bytes, " + needed + " needed"};
}

// `more` is appended to each language separately, so one side may gain text while the other stays
// as it is.
Words Joined(std::string_view japanese, std::string_view english, const Words& more = {}) {
    return {std::string(japanese) + more.japanese, std::string(english) + more.english};
}

}  // namespace

Words LoadProblemWords(const InOutError& error, std::optional<std::uintmax_t> size, bool folder) {
    // Tested before the error code, so a folder is named as such whatever code the failed load
    // gave.
    if (folder) return Joined(Folder, "This is a folder, not a file");
    // Without a known size this case is passed over, and the last line reports the read past the
    // end through InOutMessage.
    if (error.known && error.code == ReadPastEndOfFile && size) {
        // Zero bytes get their own sentence; 1,000 bytes would go on to the next line as too
        // short.
        if (*size == 0) return Joined(Empty, "The file is empty", SizeWords(0));
        return Joined(TooShort, "The file is too short for a turn history", SizeWords(*size));
    }
    if (error.known && error.code == FileNotFound) return Joined(NoFile, "There is no such file");
    if (error.known && error.code == InvalidFilename) {
        return Joined(BadPath, "A folder on the path does not exist, or the name is too long");
    }
    if (error.known && error.code == AccessDenied) {
        // The English sentence already names the denied access, so only the Japanese gets an
        // addition, in full-width brackets.
        return Joined(Unreadable, "The file could not be read: access is denied",
                      {"\x81\x69" + std::string(Denied) + "\x81\x6A", ""});  // （…）
    }
    // Takes what no case above matched, including codes not marked known. The run-time message
    // goes into the English only.
    return Joined(Unreadable, "The file could not be read (" + InOutMessage(error) + ")");
}

std::string LoadProblemLine(std::string_view shownPath, const InOutError& error,
                            std::optional<std::uintmax_t> size, bool folder) {
    std::string words = LoadProblemWords(error, size, folder).english;
    // Within a line, after the file's name, the sentence goes on in lower case.
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z')
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return "turnview: " + std::string(shownPath) + ": " + words + "\n";
}
