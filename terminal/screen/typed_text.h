// A short text the user types into a question, kept in the terminal's own charset: only whole,
// printable characters of that charset are taken (no C0 or C1 control, no bidirectional
// control, no byte that forms no character), a cap on its bytes never cuts a character, and
// Backspace takes away exactly one character. UTF-8 per RFC 3629, Shift-JIS as code page 932,
// EUC-JP per JIS X 0208/0212 with its single shifts; any other charset takes printable ASCII.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text_encoding.h"

// The charsets whose characters are told apart here; the rest are taken as ASCII.
enum class CharsetFamily : std::uint8_t { Utf8, ShiftJis, EucJp, Ascii };
CharsetFamily FamilyOf(const OutputCharset& charset);

class TypedText {
  public:
    TypedText(const OutputCharset& charset, std::size_t byteCap);

    // One byte as the key reader gives it; kept once it completes a character that may be
    // shown and fits under the cap, dropped otherwise.
    void Type(std::uint8_t byte);
    // Takes the last whole character away.
    void EraseCharacter();
    void Clear();

    const std::string& Text() const { return text_; }

  private:
    // How many bytes the character that `lead` begins takes; 0 when no character begins so.
    std::size_t CharacterLength(unsigned char lead) const;
    bool Continues(std::string_view partial, unsigned char byte) const;

    CharsetFamily kind_;
    std::size_t byteCap_;
    std::string text_;
    std::string partial_;  // the bytes of a character not yet whole
};

// How many columns `text` takes on a terminal of `charset`: two for a character of two bytes
// in the Japanese charsets (one for EUC-JP's half-width kana), or one from U+1100 on in UTF-8.
std::size_t TextColumns(std::string_view text, const OutputCharset& charset);

// `utf8` with every control a terminal or a bidirectional algorithm would act on (C0, DEL,
// C1, Unicode's Bidi_Control set) and every byte that forms no character written as `?`:
// what is safe to show of a word a user or a file gave.
std::string PrintableUtf8(std::string_view utf8);
