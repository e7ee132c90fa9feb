/*
 * Holds the viewer's fixed texts as Shift-JIS bytes and converts them into a ProgramTexts for one
 * output charset. MakeProgramTexts asks TextsIn for the whole set in the wanted charset, then in
 * UTF-8, and throws if neither works. TextsIn passes each text through Encoded, which records a
 * failure in a shared flag, so a set is either complete or not returned at all.
 */
#include "program_texts.h"

#include <stdexcept>

#include "province_names.h"
#include "season_names.h"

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
constexpr const char* SizeNoticeTitle =  // 端末が小さすぎます。
    "\x92\x5B\x96\x96\x82\xAA\x8F\xAC\x82\xB3\x82\xB7\x82\xAC\x82\xDC\x82\xB7\x81\x42";
// Ends inside a full-width bracket that SizeNoticeEnd closes, so the two must be changed together.
constexpr const char* SizeNoticeNeeds =  // 以上が必要です（今
    "\x88\xC8\x8F\xE3\x82\xAA\x95\x4B\x97\x76\x82\xC5\x82\xB7\x81\x69\x8D\xA1"
    " ";
constexpr const char* SizeNoticeEnd = "\x81\x6A";                   // ）
constexpr const char* PlayingBefore = "\x8D\xC4\x90\xB6\x92\x86 ";  // 再生中
// Some Shift-JIS characters have an ASCII letter as second byte: 秒 is 0x95 and then b. The literal
// is split there because a hex escape takes in every hex digit that follows, and "\x95b" would be
// read as one escape too large for a char. The E after \x81 is split off for the same reason,
// while the G in \x8BG is no hex digit and can stay.
constexpr const char* PlayingAfter =  // 秒/季 ・ P: 一時停止 / playing, P pauses
    "\x95"
    "b/\x8BG \x81"
    "E P: \x88\xEA\x8E\x9E\x92\xE2\x8E~ / playing, P pauses";
// The ~ is the second byte of 止, not punctuation, so it can't be dropped or moved.
constexpr const char* PausedLine =  // 一時停止中 ・ P: 再生 / paused, P plays
    "\x88\xEA\x8E\x9E\x92\xE2\x8E~\x92\x86 \x81"
    "E P: \x8D\xC4\x90\xB6 / paused, P plays";
constexpr const char* FinishedLine =  // 再生終了 ・ P: もう一度 / at the end, P plays again
    "\x8D\xC4\x90\xB6\x8FI\x97\xB9 \x81"
    "E P: \x82\xE0\x82\xA4\x88\xEA\x93x / at the end, P plays again";

// Most used first: a narrow screen shows the first few.
constexpr const char* CampaignKeys[6] = {
    "g \x88\xDA\x93\xAE go to",               // 移動
    "\x81\xA9\x81\xA8 \x8B\x47 season",       // ←→ 季
    "\x81\xAA\x81\xAB \x94\x4E year",         // ↑↓ 年
    "Home/End \x92\x5B ends",                 // 端
    "PgDn/PgUp \x93\x5D\x8B\x40 key moment",  // 転機
    "c \x94\xE4\x8A\x72 vs",                  // 比較
};
constexpr const char* NoChange = "\x95\xCF\x89\xBB\x82\xC8\x82\xB5 / no change";    // 変化なし
constexpr const char* AskPrompt = "\x88\xDA\x93\xAE\x90\xE6 / go to: ";             // 移動先
constexpr const char* AskInvalid = "\x96\xB3\x8C\xF8 / not a recorded turn: ";      // 無効
// This and MapNoteAfter are two halves of one sentence, with the needed size between them.
constexpr const char* MapNoteBefore = "\x92\x6E\x90\x7D\x82\xC9\x82\xCD ";          // 地図には
constexpr const char* MapNoteAfter = " \x82\xAA\x95\x4B\x97\x76 / the map needs ";  // が必要

// Converts one text, noting in `complete` whether the charset could hold it.
std::string Encoded(std::string_view shiftJis, const OutputCharset& charset, bool& complete) {
    // A text that can't be converted becomes an empty string and the work goes on; the caller must
    // look at `complete` before using the results. The flag is only ever cleared here, so a later
    // success can't hide an earlier failure.
    std::optional<std::string> text = EncodeText(shiftJis, charset);
    if (!text) complete = false;
    return text.value_or(std::string());
}

std::optional<ProgramTexts> TextsIn(const OutputCharset& charset) {
    bool complete = true;
    ProgramTexts texts;
    // Kept with the texts so that after the fallback it says Utf8, the charset they are really in,
    // and not the one first asked for.
    texts.charset = charset;
    texts.instruction = Encoded(Instruction, charset, complete);
    texts.pressEnter = Encoded(PressEnter, charset, complete);
    texts.yearSuffix = Encoded(YearSuffix, charset, complete);
    // The index is the season number counted from 0, the same one the CSV export uses to look up a
    // name.
    for (std::size_t season = 0; season < 4; ++season) {
        texts.seasonNames[season] = Encoded(SeasonNamesShiftJis[season], charset, complete);
    }
    texts.kokudakaLabel = Encoded(KokudakaLabel, charset, complete);
    texts.kokudakaUnit = Encoded(KokudakaUnit, charset, complete);
    texts.rankLabel = Encoded(RankLabel, charset, complete);
    texts.keyLine = Encoded(KeyLine, charset, complete);
    texts.sizeNoticeTitle = Encoded(SizeNoticeTitle, charset, complete);
    texts.sizeNoticeNeeds = Encoded(SizeNoticeNeeds, charset, complete);
    texts.sizeNoticeEnd = Encoded(SizeNoticeEnd, charset, complete);
    texts.playingBefore = Encoded(PlayingBefore, charset, complete);
    texts.playingAfter = Encoded(PlayingAfter, charset, complete);
    texts.pausedLine = Encoded(PausedLine, charset, complete);
    texts.finishedLine = Encoded(FinishedLine, charset, complete);
    // The bound comes from the array in ProgramTexts, so that array must not be longer than the
    // six entries of CampaignKeys.
    for (std::size_t key = 0; key < texts.campaignKeys.size(); ++key) {
        texts.campaignKeys[key] = Encoded(CampaignKeys[key], charset, complete);
    }
    texts.noChange = Encoded(NoChange, charset, complete);
    texts.askPrompt = Encoded(AskPrompt, charset, complete);
    texts.askInvalid = Encoded(AskInvalid, charset, complete);
    texts.mapNoteBefore = Encoded(MapNoteBefore, charset, complete);
    texts.mapNoteAfter = Encoded(MapNoteAfter, charset, complete);
    // Names are stored by province number. The CSV header lists them in this order and its rows
    // count provinces the same way, so the order ties each name to its column.
    for (std::size_t province = 0; province < ProvinceCount; ++province) {
        texts.provinceNames[province] =
            Encoded(ProvinceName(static_cast<std::uint8_t>(province)), charset, complete);
    }
    // One missing text rejects the whole set, which keeps half-empty screens and mixed charsets
    // from reaching the caller.
    if (!complete) return std::nullopt;
    return texts;
}

}  // namespace

ProgramTexts MakeProgramTexts(const OutputCharset& charset) {
    // The optional is a local about to end, so its texts are moved out instead of copied.
    if (std::optional<ProgramTexts> texts = TextsIn(charset)) return *std::move(texts);
    // A charset that cannot hold the texts (ASCII, Latin-1, ...): UTF-8 is the best guess.
    if (std::optional<ProgramTexts> texts = TextsIn(OutputCharset::Utf8)) return *std::move(texts);
    // Reached when even UTF-8 fails, which points to the converter and not to the chosen charset.
    // main catches it as a std::exception and puts this message in the failure report.
    throw std::runtime_error("no converter from Shift-JIS to UTF-8");
}
