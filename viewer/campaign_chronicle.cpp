#include "campaign_chronicle.h"

#include "catalogue.h"
#include "chronicle.h"
#include "found_color.h"

namespace {

std::string Heading(std::string_view name, std::string_view afterName) {
    std::string heading = "# ";
    heading += name;
    heading += afterName;
    heading += "\n\n";
    return heading;
}

}  // namespace

std::string FormatChronicle(const CampaignAnalysis& analysis, std::string_view name,
                            const Writing& writing, std::optional<std::uint8_t> me) {
    const Words chronicle = ChronicleWords(analysis, ChoosePlayerColor(analysis, me));
    // The file's name as it is shown, outside the Japanese that is converted.
    const Words afterName = Say("chronicle.after_name");
    std::string text;
    if (writing.language != Language::English) {
        text += Heading(name, writing.Encoded(afterName.japanese));
        text += writing.Encoded(chronicle.japanese);
    }
    if (writing.language != Language::Japanese) {
        text += Heading(name, afterName.english);
        text += chronicle.english;
    }
    return text;
}
