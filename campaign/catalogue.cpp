/*
 * Finds a message's entry by its id and puts the arguments' values in for the marked placeholders,
 * each language on its own. Say and SayCount choose the entry and the English form, then leave the
 * replacing to Fill. PlaceholderMark and FillPlaceholder work as a pair around them: the mark goes
 * in as an ordinary value, which Fill does not scan again, and is replaced later in the finished
 * text.
 */
#include "catalogue.h"

#include <span>
#include <string>
#include <vector>

#include "catalogue_entries.h"
#include "wording.h"

namespace {

constexpr char PlaceholderStart = '\x01';
constexpr char PlaceholderEnd = '\x02';

// `text` with each placeholder replaced by its argument's value in the same language. Only the
// marks are looked for, never a character: a Shift-JIS byte is never 0x01.
std::string Fill(std::string_view text, std::span<const Argument> arguments,
                 std::string Words::*language) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t start = text.find(PlaceholderStart);
        filled += text.substr(0, start);
        if (start == std::string_view::npos) break;
        const std::size_t end = text.find(PlaceholderEnd, start);
        // With the marks at 3 and 5, the name is the one character at 4: length 5 - 3 - 1.
        const std::string_view name = text.substr(start + 1, end - start - 1);
        for (const Argument& argument : arguments) {
            if (argument.name == name) filled += argument.value.*language;
        }
        text = text.substr(end + 1);
    }
    return filled;
}

// The span only points at the list's elements, which die with the caller's full expression; pass
// it on, never keep it.
std::span<const Argument> Spanned(std::initializer_list<Argument> arguments) {
    return {arguments.begin(), arguments.size()};
}

}  // namespace

Words PlaceholderMark(std::string_view name) {
    std::string mark(1, PlaceholderStart);
    mark += name;
    mark += PlaceholderEnd;
    return Same(mark);
}

std::string FillPlaceholder(std::string_view text, std::string_view name, std::string_view value) {
    const std::string mark = PlaceholderMark(name).english;
    std::string filled;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        filled += text.substr(0, at);
        filled += value;
        // Continues after the mark, so a value that itself holds the mark is not expanded again.
        text = text.substr(at + mark.size());
    }
    filled += text;
    return filled;
}

Words Say(MessageId id, std::initializer_list<Argument> arguments) {
    return Say(id, Spanned(arguments));
}

Words Say(MessageId id, std::span<const Argument> arguments) {
    const CatalogueEntry& entry = CatalogueEntries[id.Index()];
    return {Fill(entry.japanese, arguments, &Words::japanese),
            Fill(entry.englishOne, arguments, &Words::english)};
}

Words SayCount(MessageId id, unsigned long long count, std::initializer_list<Argument> arguments) {
    const CatalogueEntry& entry = CatalogueEntries[id.Index()];
    std::vector<Argument> all(arguments);
    all.push_back({"n", Same(WithCommas(count))});
    // Only 1 is singular: 0 takes englishOther, as 2 does.
    const std::string_view english = count == 1 ? entry.englishOne : entry.englishOther;
    return {Fill(entry.japanese, all, &Words::japanese), Fill(english, all, &Words::english)};
}
