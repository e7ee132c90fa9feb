// What the campaign views (--map, --at, --play) add to the turn screen: the keys to go
// anywhere (campaign_keys.h), g's question for a turn, and the lines under the key line: where
// we are and what changed this season ("77/228 ・ 尾張 白→黄, 美濃 白→黄 +3 / changes"), the
// player's state (playing, paused), and the extra keys, each fitted to the terminal's width
// (all the keys from 100 columns). After PgDn or PgUp the first line says why the turn reached
// is a key moment, which, and what it did ("転機 2/5（1位）: 1573年 秋: 石高 +39万石、... /
// key moment 2 of 5, ranked 1: autumn 1573: kokudaka +390,000 koku, ...").
// While c keeps a turn, the first line compares the turn shown with it ("比較 1570年 春: 石高
// +12万石、順位 9→6 (↑3)、青 -2 黄 +3 白 -1 / vs spring 1570"), and the map marks the provinces
// that differ.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay.h"
#include "campaign_analysis.h"
#include "campaign_keys.h"
#include "program_texts.h"
#include "turn_screen.h"
#include "typed_text.h"

struct ViewerState;

enum class KeyOutcome : std::uint8_t {
    NotTaken,  // the key acts as in any view
    Taken,     // the key did its part; the turn is shown again
    Pending,   // the 0 before an extended code: nothing to show until the code comes
};

class CampaignView {
  public:
    CampaignView(const TurnRecord& record, const ProgramTexts& texts,
                 std::optional<std::uint8_t> me = std::nullopt);

    // The campaign's part of a key: a move, the question, or nothing of its own.
    KeyOutcome TakeKey(ViewerState& state, std::uint8_t code, const std::function<void()>& beep);
    // The lines for a terminal `columns` wide.
    std::vector<std::string> StatusLines(const ViewerState& state, const Autoplay& autoplay,
                                         std::size_t columns) const;
    // What the map marks: the changes from the turn kept with c, or from the season before;
    // the player's gains and losses where the colour is said.
    MapMarks Marks() const { return {kept_, me_}; }

  private:
    KeyOutcome Answer(ViewerState& state, std::uint8_t code, const std::function<void()>& beep);
    std::string PositionLine(const ViewerState& state, std::size_t columns) const;
    std::string KeysLine(std::size_t columns) const;
    std::string FittedWhy(const NotableWords& why, std::size_t used, std::size_t columns) const;
    std::size_t Changes(std::uint16_t turn) const;
    std::string ComparedLine(std::uint16_t turn, std::size_t room) const;
    Writing Inline() const;
    std::string Dot() const;
    std::string ChangesKey() const;
    void AppendYours(std::string& line, std::uint16_t turn) const;
    std::string FrontierPart(std::uint16_t turn) const;

    const ProgramTexts& texts_;
    CampaignAnalysis analysis_;
    std::optional<std::uint8_t> me_;
    std::vector<std::uint16_t> notable_;
    std::optional<NotableWords> why_;    // the key moment PgDn or PgUp reached
    std::optional<std::uint16_t> kept_;  // the turn c kept, to compare the turn shown with
    CampaignKeys keys_;
    std::optional<TypedText> question_;  // what was typed so far, while asking
    std::string answerRefused_;          // the last answer that named no recorded turn
};
