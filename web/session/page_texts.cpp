#include "page_texts.h"

#include <stdexcept>
#include <string_view>

#include "catalogue.h"
#include "text_encoding.h"

namespace {

std::string InUtf8(std::string_view shiftJis) {
    std::optional<std::string> text = EncodeText(shiftJis, OutputCharset::Utf8);
    // Every platform's converter holds these characters; one that does not is broken.
    if (!text) throw std::runtime_error("no Shift-JIS to UTF-8 conversion");
    return *text;
}

}  // namespace

PageTexts MakePageTexts() {
    PageTexts texts;
    // Each line fits the 56 columns of the turn screen.
    const auto inUtf8 = [](const Words& words) {
        return Words{InUtf8(words.japanese), words.english};
    };
    texts.dropInstruction = inUtf8(Say("page.drop"));
    texts.demoHint = inUtf8(Say("page.demo_hint"));
    texts.chooseAnother = inUtf8(Say("page.choose_another"));
    return texts;
}
