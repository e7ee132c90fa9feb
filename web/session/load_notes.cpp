/*
 * Builds the notes for a loaded history in a fixed order: the one on the file's size first, then
 * at most one on its turns, so the list holds from zero to two entries.
 */
#include "load_notes.h"

#include <string>
#include <string_view>

#include "catalogue.h"
#include "turn_record.h"

namespace {

Words LongerFile(std::uintmax_t size) {
    return Say("notes.longer_file", {{"has", Same(WithCommas(size))},
                                     {"record", Same(WithCommas(TurnRecordFileBytes))}});
}

Words PastTheEnd(std::uint32_t linkedTurn, std::uint16_t recordedTurns) {
    return Say("notes.past_the_end", {{"linked", Same(WithCommas(linkedTurn))},
                                      {"recorded", Same(WithCommas(recordedTurns))}});
}

}  // namespace

std::vector<Words> LoadNotesWords(std::uintmax_t size, std::uint16_t recordedTurns,
                                  std::optional<std::uint32_t> linkedTurn) {
    std::vector<Words> notes;
    if (size > TurnRecordFileBytes) notes.push_back(LongerFile(size));
    // Tested before the link: with nothing recorded, a link to turn 5 gets the none-recorded note
    // alone, not a second one on the campaign's end.
    if (recordedTurns == 0) {
        notes.push_back(Say("notes.none_recorded"));
    } else if (linkedTurn && *linkedTurn > recordedTurns) {
        notes.push_back(PastTheEnd(*linkedTurn, recordedTurns));
    }
    return notes;
}
