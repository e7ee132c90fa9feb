#include "load_notes.h"

#include <string>
#include <string_view>

#include "turn_record.h"

namespace {

// Shift-JIS; the comments give the text.
constexpr std::string_view ThisFileHas =
    "\x82\xB1\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xCD ";  // このファイルは
constexpr std::string_view BytesHistoryHas =  // バイトです。ターン記録は
    " \x83\x6F\x83\x43\x83\x67\x82\xC5\x82\xB7\x81\x42\x83\x5E\x81\x5B\x83\x93\x8B\x4C\x98\x5E"
    "\x82\xCD ";
constexpr std::string_view BytesSoTheFirst =  // バイトなので、最初の
    " \x83\x6F\x83\x43\x83\x67\x82\xC8\x82\xCC\x82\xC5\x81\x41\x8D\xC5\x8F\x89\x82\xCC ";
constexpr std::string_view BytesAloneShown =  // バイトだけを表示します。
    " \x83\x6F\x83\x43\x83\x67\x82\xBE\x82\xAF\x82\xF0\x95\x5C\x8E\xA6\x82\xB5\x82\xDC\x82\xB7"
    "\x81\x42";
constexpr std::string_view NoneRecorded =  // このファイルには記録された季がありません。
    "\x82\xB1\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xC9\x82\xCD\x8B\x4C\x98\x5E\x82\xB3"
    "\x82\xEA\x82\xBD\x8B\x47\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42";
constexpr std::string_view LinkedTurn = "\x83\x8A\x83\x93\x83\x4E\x82\xCC\x8B\x47 ";  // リンクの季
constexpr std::string_view PastTheLast =  // は記録の最後（
    " \x82\xCD\x8B\x4C\x98\x5E\x82\xCC\x8D\xC5\x8C\xE3\x81\x69";
constexpr std::string_view TurnsSoTheLastShown =  // 季）より後なので、最後の季を表示します。
    " \x8B\x47\x81\x6A\x82\xE6\x82\xE8\x8C\xE3\x82\xC8\x82\xCC\x82\xC5\x81\x41\x8D\xC5\x8C\xE3"
    "\x82\xCC\x8B\x47\x82\xF0\x95\x5C\x8E\xA6\x82\xB5\x82\xDC\x82\xB7\x81\x42";

Words LongerFile(std::uintmax_t size) {
    const std::string has = WithCommas(size);
    const std::string record = WithCommas(TurnRecordFileBytes);
    return {std::string(ThisFileHas) + has + std::string(BytesHistoryHas) + record +
                std::string(BytesSoTheFirst) + record + std::string(BytesAloneShown),
            "This file has " + has + " bytes; a turn history has " + record + ": only the first " +
                record + " are shown."};
}

Words PastTheEnd(std::uint32_t linkedTurn, std::uint16_t recordedTurns) {
    const std::string linked = WithCommas(linkedTurn);
    const std::string recorded = WithCommas(recordedTurns);
    return {std::string(LinkedTurn) + linked + std::string(PastTheLast) + recorded +
                std::string(TurnsSoTheLastShown),
            "The link names turn " + linked + ", past the last recorded turn (" + recorded +
                "): the last is shown."};
}

}  // namespace

std::vector<Words> LoadNotesWords(std::uintmax_t size, std::uint16_t recordedTurns,
                                  std::optional<std::uint32_t> linkedTurn) {
    std::vector<Words> notes;
    if (size > TurnRecordFileBytes) notes.push_back(LongerFile(size));
    if (recordedTurns == 0) {
        notes.push_back({std::string(NoneRecorded), "No turn is recorded in this file."});
    } else if (linkedTurn && *linkedTurn > recordedTurns) {
        notes.push_back(PastTheEnd(*linkedTurn, recordedTurns));
    }
    return notes;
}
