/*
 * Builds a usage error in two stages: the constructor composes the message in both languages with
 * a mark where each user word belongs, and Written or English later replaces the marks in a copy,
 * so one object can be rendered repeatedly.
 */
#include "usage_message.h"

namespace {

std::vector<Argument> Marked(std::initializer_list<Argument> arguments,
                             const std::vector<UsageWord>& words) {
    std::vector<Argument> all(arguments);
    for (const UsageWord& word : words) all.push_back({word.name, PlaceholderMark(word.name)});
    return all;
}

}  // namespace

UsageMessage::UsageMessage(MessageId id, std::initializer_list<Argument> arguments,
                           std::vector<UsageWord> words, bool pointToHelp)
    : words_(std::move(words)) {
    // Reads words_ because the parameter has already been moved from.
    const std::vector<Argument> all = Marked(arguments, words_);
    // The message, then where to look; the marks stay through both.
    text_ = Say(id, std::span<const Argument>(all));
    if (pointToHelp) text_ = Say("usage.error", {{"message", text_}});
}

std::string UsageMessage::Written(const Writing& writing) const {
    std::string written;
    for (const Language language : {Language::Japanese, Language::English}) {
        // Language::Both skips neither pass and gives two lines; a single language gives one.
        if (writing.language != Language::Both && writing.language != language) continue;
        std::string line = Writing{language, writing.charset}(text_);
        for (const UsageWord& word : words_) line = FillPlaceholder(line, word.name, word.shown);
        written += "turnview: " + line + "\n";
    }
    return written;
}

// No charset conversion happens here, unlike in Written.
std::string UsageMessage::English() const {
    std::string text = text_.english;
    for (const UsageWord& word : words_) text = FillPlaceholder(text, word.name, word.shown);
    return text;
}
