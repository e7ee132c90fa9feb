#include "usage_text.h"

#include "catalogue.h"

std::string UsageText(bool slashHelp, const Writing& writing) {
    // The help is long: in both languages, the whole of it in Japanese, then in English.
    std::string text;
    for (const Language language : {Language::Japanese, Language::English}) {
        if (writing.language != Language::Both && writing.language != language) continue;
        const Writing in{language, writing.charset};
        if (!text.empty()) text += '\n';
        text += in(Say("usage.help")) + '\n';
        if (slashHelp) text += in(Say("usage.slash_help")) + '\n';
        text += in(Say("usage.rest")) + '\n';
    }
    return text;
}

std::string VersionText(std::string_view buildId) {
    // The two literals are joined at compile time, so TURNVIEW_VERSION must expand to a quoted
    // string literal.
    std::string text = "turnview " TURNVIEW_VERSION;
    // An empty id drops the whole parenthesis: "ab12" gives " (build id ab12)" after the version,
    // an empty view gives nothing.
    if (!buildId.empty()) text.append(" (build id ").append(buildId).append(")");
    return text + "\n";
}
