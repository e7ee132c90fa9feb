#include "program_texts.h"

#include "province_names.h"

namespace {

// Shift-JIS bytes; the comments give the text.
constexpr const char* Instruction =  // コマンドラインに TURN.BIN のパスを指定せよ。
    "\x83\x52\x83\x7D\x83\x93\x83\x68\x83\x89\x83\x43\x83\x93\x82\xC9"
    " TURN.BIN "
    "\x82\xCC\x83\x70\x83\x58\x82\xF0\x8E\x77\x92\xE8\x82\xB9\x82\xE6\x81\x42";
constexpr const char* PressEnter =
    "Enter"
    "\x82\xC5\x8F\x49\x97\xB9";  // Enterで終了
constexpr const char* YearSuffix =
    "\x94\x4E"
    "  ";  // 年 and two spaces
constexpr const char* SeasonNames[4] = {
    "\x8F\x74",  // 春 spring
    "\x89\xC4",  // 夏 summer
    "\x8F\x48",  // 秋 autumn
    "\x93\x7E",  // 冬 winter
};
constexpr const char* KokudakaLabel =
    "\x90\xCE\x8D\x82"
    " : ";  // 石高 :
constexpr const char* KokudakaUnit =
    "\x96\x9C\x90\xCE"
    "    ";                        // 万石 and four spaces
constexpr const char* RankLabel =  // 大名の中での順位 :
    "\x91\xE5\x96\xBC\x82\xCC\x92\x86\x82\xC5\x82\xCC\x8F\x87\x88\xCA"
    " : ";
constexpr const char* KeyLine =  // 次:SP  前:BS  終:ESC
    "\x8E\x9F"
    ":SP  "
    "\x91\x4F"
    ":BS  "
    "\x8F\x49"
    ":ESC";

}  // namespace

ProgramTexts MakeProgramTexts(OutputCharset charset) {
    ProgramTexts texts;
    texts.instruction = EncodeText(Instruction, charset);
    texts.pressEnter = EncodeText(PressEnter, charset);
    texts.yearSuffix = EncodeText(YearSuffix, charset);
    for (std::size_t season = 0; season < 4; ++season) {
        texts.seasonNames[season] = EncodeText(SeasonNames[season], charset);
    }
    texts.kokudakaLabel = EncodeText(KokudakaLabel, charset);
    texts.kokudakaUnit = EncodeText(KokudakaUnit, charset);
    texts.rankLabel = EncodeText(RankLabel, charset);
    texts.keyLine = EncodeText(KeyLine, charset);
    for (std::size_t province = 0; province < ProvinceCount; ++province) {
        texts.provinceNames[province] =
            EncodeText(ProvinceName(static_cast<std::uint8_t>(province)), charset);
    }
    return texts;
}
