#include "writing.h"

#include "wording.h"

std::string Writing::operator()(const Words& words) const {
    return InLanguage(words, language, [this](std::string_view text) { return Encoded(text); });
}

std::string Writing::Line(const Words& words, std::string_view indent) const {
    if (language != Language::Both) return (*this)(words) + '\n';
    std::string line = Encoded(words.japanese);
    line += '\n';
    line += indent;
    line += words.english;
    line += '\n';
    return line;
}

std::string Writing::Encoded(std::string_view shiftJis) const {
    return EncodeTextOrMarks(shiftJis, charset);
}

Writing MakeWriting(const OutputCharset& charset, Language language) {
    const bool holdsJapanese = EncodeText(KokudakaWords(0).japanese, charset).has_value();
    if (language == Language::English || holdsJapanese) return {language, charset};
    return {language, OutputCharset::Utf8};
}
