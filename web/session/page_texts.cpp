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
    const Words drop = Say("page.drop");
    const Words demo = Say("page.demo_hint");
    const Words another = Say("page.choose_another");
    texts.dropInstruction = InUtf8(drop.japanese);
    texts.dropInstructionEnglish = drop.english;
    texts.demoHint = InUtf8(demo.japanese) + "  (" + demo.english + ")";
    texts.chooseAnother = InUtf8(another.japanese);
    texts.chooseAnotherEnglish = another.english;
    return texts;
}
