#include "page_texts.h"

#include <stdexcept>
#include <string_view>

#include "text_encoding.h"

namespace {

// Shift-JIS bytes; the comments give the text.
// Each line fits the 56 columns of the turn screen.
constexpr const char*
    DropInstruction =  // TURN.BIN をこの画面にドロップするか、/上のボタンで選択せよ。
    "TURN.BIN "
    "\x82\xF0\x82\xB1\x82\xCC\x89\xE6\x96\xCA\x82\xC9\x83\x68\x83\x8D\x83\x62\x83\x76\x82\xB7"
    "\x82\xE9\x82\xA9\x81\x41\r\n"
    "\x8F\xE3\x82\xCC\x83\x7B\x83\x5E\x83\x93\x82\xC5\x91\x49\x91\xF0\x82\xB9\x82\xE6\x81\x42";
constexpr const char* DropInstructionEnglish =
    "Drop TURN.BIN on this page,\r\nor choose it with the button above.";
constexpr const char* DemoHint =  // 「デモ」で見本の記録を表示 (the demo button shows a sample)
    "\x81\x75\x83\x66\x83\x82\x81\x76\x82\xC5\x8C\xA9\x96\x7B\x82\xCC\x8B\x4C\x98\x5E\x82\xF0"
    "\x95\x5C\x8E\xA6"
    "  (Demo: a sample history)";
constexpr const char* ChooseAnother =  // 別の TURN.BIN をドロップするか、上のボタンで選択せよ。
    "\x95\xCA\x82\xCC"
    " TURN.BIN "
    "\x82\xF0\x83\x68\x83\x8D\x83\x62\x83\x76\x82\xB7\x82\xE9\x82\xA9\x81\x41\x8F\xE3\x82\xCC"
    "\x83\x7B\x83\x5E\x83\x93\x82\xC5\x91\x49\x91\xF0\x82\xB9\x82\xE6\x81\x42";
constexpr const char* ChooseAnotherEnglish = "Drop or choose another TURN.BIN to view it.";

std::string InUtf8(std::string_view shiftJis) {
    std::optional<std::string> text = EncodeText(shiftJis, OutputCharset::Utf8);
    // Every platform's converter holds these characters; one that does not is broken.
    if (!text) throw std::runtime_error("no Shift-JIS to UTF-8 conversion");
    return *text;
}

}  // namespace

PageTexts MakePageTexts() {
    PageTexts texts;
    texts.dropInstruction = InUtf8(DropInstruction);
    texts.dropInstructionEnglish = DropInstructionEnglish;
    texts.demoHint = InUtf8(DemoHint);
    texts.chooseAnother = InUtf8(ChooseAnother);
    texts.chooseAnotherEnglish = ChooseAnotherEnglish;
    return texts;
}
