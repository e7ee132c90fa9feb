/*
 * Puts the chronicle together as two Markdown sections, converting the Japanese from Shift-JIS to
 * the output's charset and appending the English as it is.
 */
#include "campaign_chronicle.h"

#include "chronicle.h"

std::string FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                            const OutputCharset& charset, std::optional<std::uint8_t> me) {
    const Words chronicle = ChronicleWords(analysis, me);
    const auto encoded = [&](std::string_view shiftJis) {
        return EncodeTextOrMarks(shiftJis, charset);
    };
    std::string text = "# ";
    text += name;
    text += ' ';
    text += encoded("\x94\x4E\x91\xE3\x8B\x4C");  // 年代記
    text += "\n\n";
    text += encoded(chronicle.japanese);
    // Nothing is put between the Japanese text and this heading, so that text has to end with its
    // own line break.
    text += "# ";
    text += name;
    text += ": chronicle\n\n";
    text += chronicle.english;
    return text;
}
