#include "typed_text.h"

#include <algorithm>
#include <optional>

namespace {

bool Within(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The codeset's name in capitals without punctuation: "EUCJP" from "eucJP" or "EUC-JP".
std::string Squeezed(std::string_view codeset) {
    std::string name;
    for (char c : codeset) {
        if (c >= 'a' && c <= 'z') name += static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
    }
    return name;
}

// The bytes a UTF-8 character may take second, after `lead` (RFC 3629's table): the ranges
// that keep out overlong forms, surrogates and points past U+10FFFF.
bool Utf8SecondByte(unsigned char lead, unsigned char byte) {
    if (lead == 0xE0) return Within(byte, 0xA0, 0xBF);
    if (lead == 0xED) return Within(byte, 0x80, 0x9F);
    if (lead == 0xF0) return Within(byte, 0x90, 0xBF);
    if (lead == 0xF4) return Within(byte, 0x80, 0x8F);
    return Within(byte, 0x80, 0xBF);
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (Within(lead, 0xC2, 0xDF)) return 2;
    if (Within(lead, 0xE0, 0xEF)) return 3;
    if (Within(lead, 0xF0, 0xF4)) return 4;
    return 0;
}

// The code point of a whole, valid UTF-8 character.
std::uint32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    std::uint32_t point = lead & (0x7FU >> character.size());
    for (std::size_t k = 1; k < character.size(); ++k) {
        point = (point << 6) | (static_cast<unsigned char>(character[k]) & 0x3FU);
    }
    return point;
}

bool IsBidiControl(std::uint32_t point) {
    return point == 0x061C || point == 0x200E || point == 0x200F ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

bool PrintablePoint(std::uint32_t point) {
    return point >= 0x20 && !(point >= 0x7F && point <= 0x9F) && !IsBidiControl(point);
}

// The valid UTF-8 character at the start of `text`, if one is there whole.
std::optional<std::string_view> Utf8CharacterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = Utf8Length(lead);
    if (length == 0 || text.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        const bool valid = k == 1 ? Utf8SecondByte(lead, byte) : Within(byte, 0x80, 0xBF);
        if (!valid) return std::nullopt;
    }
    return text.substr(0, length);
}

}  // namespace

CharsetFamily FamilyOf(const OutputCharset& charset) {
    const std::string name = Squeezed(charset.codeset);
    if (name == "UTF8") return CharsetFamily::Utf8;
    if (IsShiftJisCodeset(charset.codeset)) return CharsetFamily::ShiftJis;
    if (name.starts_with("EUCJP") || name == "UJIS") return CharsetFamily::EucJp;
    return CharsetFamily::Ascii;
}

TypedText::TypedText(const OutputCharset& charset, std::size_t byteCap)
    : kind_(FamilyOf(charset)), byteCap_(byteCap) {}

std::size_t TypedText::CharacterLength(unsigned char lead) const {
    if (Within(lead, 0x20, 0x7E)) return 1;
    switch (kind_) {
        case CharsetFamily::Utf8:
            return lead < 0x80 ? 0 : Utf8Length(lead);
        case CharsetFamily::ShiftJis:
            if (Within(lead, 0xA1, 0xDF)) return 1;
            return Within(lead, 0x81, 0x9F) || Within(lead, 0xE0, 0xFC) ? 2 : 0;
        case CharsetFamily::EucJp:
            if (lead == 0x8F) return 3;
            return lead == 0x8E || Within(lead, 0xA1, 0xFE) ? 2 : 0;
        case CharsetFamily::Ascii:
            break;
    }
    return 0;
}

// Whether `byte` may go on the character begun in `partial`.
bool TypedText::Continues(std::string_view partial, unsigned char byte) const {
    const auto lead = static_cast<unsigned char>(partial[0]);
    switch (kind_) {
        case CharsetFamily::Utf8:
            return partial.size() == 1 ? Utf8SecondByte(lead, byte) : Within(byte, 0x80, 0xBF);
        case CharsetFamily::ShiftJis:
            return Within(byte, 0x40, 0x7E) || Within(byte, 0x80, 0xFC);
        case CharsetFamily::EucJp:
            return lead == 0x8E ? Within(byte, 0xA1, 0xDF) : Within(byte, 0xA1, 0xFE);
        case CharsetFamily::Ascii:
            break;
    }
    return false;
}

void TypedText::Type(std::uint8_t byte) {
    if (!partial_.empty() && !Continues(partial_, byte)) {
        // The character ends unkept, and the byte may begin the next one.
        partial_.clear();
    }
    if (partial_.empty() && CharacterLength(byte) == 0) return;
    partial_ += static_cast<char>(byte);
    if (partial_.size() < CharacterLength(static_cast<unsigned char>(partial_[0]))) return;
    const std::string character = std::move(partial_);
    partial_.clear();
    // In UTF-8 a whole character may still be a control (C1, bidirectional).
    const bool shown = kind_ != CharsetFamily::Utf8 || PrintablePoint(CodePoint(character));
    if (shown && text_.size() + character.size() <= byteCap_) text_ += character;
}

void TypedText::EraseCharacter() {
    partial_.clear();
    // Walked from the start: a Shift-JIS second byte may look like a first one.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text_.size();) {
        last = at;
        at += CharacterLength(static_cast<unsigned char>(text_[at]));
    }
    text_.resize(last);
}

void TypedText::Clear() {
    text_.clear();
    partial_.clear();
}

namespace {

std::size_t EucJpColumns(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0x8E) {  // half-width kana: two bytes, one column
            columns += 1;
            i += 2;
        } else if (lead == 0x8F) {  // JIS X 0212: three bytes, two columns
            columns += 2;
            i += 3;
        } else {
            columns += lead >= 0x80 ? 2 : 1;
            i += lead >= 0x80 ? 2 : 1;
        }
    }
    return columns;
}

}  // namespace

std::size_t TextColumns(std::string_view text, const OutputCharset& charset) {
    const CharsetFamily family = FamilyOf(charset);
    if (family == CharsetFamily::EucJp) return EucJpColumns(text);
    if (family != CharsetFamily::Utf8) return text.size();
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = std::max<std::size_t>(1, Utf8Length(lead));
        std::uint32_t point = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        // Wide from the Hangul Jamo on, but for the punctuation and symbols (arrows among
        // them) that most terminals show narrow.
        const bool wide = point >= 0x1100 && !(point >= 0x2000 && point < 0x2E80);
        columns += wide ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string PrintableUtf8(std::string_view utf8) {
    std::string printable;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<std::string_view> character = Utf8CharacterAt(utf8.substr(i));
        if (character && PrintablePoint(CodePoint(*character))) {
            printable += *character;
            i += character->size();
        } else {
            printable += '?';
            i += character ? character->size() : 1;
        }
    }
    return printable;
}
