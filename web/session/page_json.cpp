/*
 * Writes the page's JSON by appending to one string, with no tree of values in between. Small
 * helpers write keys, numbers, strings and arrays, and the public functions call them in the order
 * the members appear. The string is also the state they share: many commas are decided by its last
 * character, so a helper has to be called right after an opening bracket or a finished value.
 * Words come in as Shift-JIS Japanese with English beside it, and the Japanese is converted to
 * UTF-8 just before it is quoted.
 */
#include "page_json.h"

#include "campaign_identity.h"
#include "catalogue_entries.h"
#include "catalogue_ids.h"
#include "wording.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "autoplay.h"
#include "campaign_review.h"
#include "catalogue.h"
#include "chapter_words.h"
#include "chronicle.h"
#include "found_color.h"
#include "frontier.h"
#include "io_error.h"
#include "milestone_words.h"
#include "page_session.h"
#include "player_color.h"
#include "province_map.h"
#include "province_names.h"
#include "province_shapes.h"
#include "regions.h"
#include "review_words.h"
#include "screen_control.h"
#include "text_encoding.h"
#include "turn_navigation.h"
#include "turn_record.h"

// The text must already be UTF-8. Its bytes from 0x80 up are copied unchanged, and none of them
// can look like a quote or a backslash; in Shift-JIS the second byte of a character can be 0x5C,
// which would be escaped here and split the character.
void AppendString(std::string& json, std::string_view text) {
    json += '"';
    for (const char c : text) {
        // Where plain char is signed, a UTF-8 byte such as 0xE3 is negative and would pass the
        // test for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            constexpr char Hex[] = "0123456789abcdef";
            json += "\\u00";
            json += Hex[byte >> 4];
            json += Hex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

namespace {

void AppendNumber(std::string& json, unsigned value) {
    AppendDecimal(json, value);
}

// "name":, ready for its value; a comma first unless it opens the object.
void AppendKey(std::string& json, std::string_view name) {
    // The string must not be empty, or back() is undefined. A finished string value ends in its
    // closing quote, so a text that ends in a brace is not taken for an opened object.
    if (json.back() != '{') json += ',';
    AppendString(json, name);
    json += ':';
}

// The value has to be unsigned already: a std::uint8_t or an int converts equally well to unsigned
// and to bool, and the call would be ambiguous. That is why callers write unsigned{...} or a cast.
void AppendField(std::string& json, std::string_view name, unsigned value) {
    AppendKey(json, name);
    AppendNumber(json, value);
}

// A bare string literal given as the value would land here, since a pointer converts to bool
// before a std::string_view is considered; pass a std::string or a std::string_view for text.
void AppendField(std::string& json, std::string_view name, bool value) {
    AppendKey(json, name);
    json += value ? "true" : "false";
}

void AppendField(std::string& json, std::string_view name, std::string_view value) {
    AppendKey(json, name);
    AppendString(json, value);
}

// "name":{"a":1,"b":2}
void AppendObject(std::string& json, std::string_view name,
                  std::initializer_list<std::pair<std::string_view, unsigned>> fields) {
    AppendKey(json, name);
    json += '{';
    for (const auto& [field, value] : fields) AppendField(json, field, value);
    json += '}';
}

// [1,2,3], appended to an array being written.
void AppendTuple(std::string& json, std::initializer_list<unsigned> values) {
    // This comma separates the tuple from the one before it in the outer array; the test in the
    // loop looks at the tuple's own bracket, just written, and so skips the comma before the first
    // value.
    if (json.back() != '[') json += ',';
    json += '[';
    for (const unsigned value : values) {
        if (json.back() != '[') json += ',';
        AppendNumber(json, value);
    }
    json += ']';
}

// Each element is widened to unsigned on its way to AppendNumber, so a std::uint8_t comes out as
// digits and not as a character. Number is deduced from a span only, so a caller holding a
// std::array or a vector has to make the span itself. An empty span gives [].
template <typename Number>
void AppendArray(std::string& json, std::string_view name, std::span<const Number> values) {
    AppendKey(json, name);
    json += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) json += ',';
        AppendNumber(json, values[i]);
    }
    json += ']';
}

std::string Utf8(std::string_view shiftJis) {
    return EncodeTextOrMarks(shiftJis, OutputCharset::Utf8);
}

// The name field without the blanks that pad it to its six bytes.
std::string ProvinceNameUtf8(std::uint8_t province) {
    std::string name = Utf8(ProvinceName(province));
    // A name of blanks alone is handled too: the first search finds nothing and returns npos,
    // which erases the whole text; the second then returns npos as well, and npos + 1 wraps to 0,
    // a valid place to erase from.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void AppendSeasons(std::string& json) {
    AppendKey(json, "seasons");
    json += '{';
    // The flag says whether to take the English name; false takes the Japanese one, which has to
    // go through Utf8 first.
    for (const auto& [language, names] : {std::pair{"ja", false}, std::pair{"en", true}}) {
        AppendKey(json, language);
        json += '[';
        for (std::size_t season = 0; season < 4; ++season) {
            if (season > 0) json += ',';
            const Words name = SeasonWords(static_cast<std::uint8_t>(season));
            AppendString(json, names ? name.english : Utf8(name.japanese));
        }
        json += ']';
    }
    json += '}';
}

// One thing's words as ["日本語", "English"].
void AppendWords(std::string& json, const Words& words) {
    json += '[';
    AppendString(json, Utf8(words.japanese));
    json += ',';
    AppendString(json, words.english);
    json += ']';
}

// The same of words already in UTF-8.
void AppendUtf8Words(std::string& json, const TurnInWords& words) {
    json += '[';
    // No call to Utf8 here: a second conversion would read the UTF-8 bytes as Shift-JIS and garble
    // them.
    AppendString(json, words.japanese);
    json += ',';
    AppendString(json, words.english);
    json += ']';
}

void AppendNamedWords(std::string& json, std::string_view name, const Words& words) {
    AppendKey(json, name);
    AppendWords(json, words);
}

// Every turn's date, as every view writes it.
void AppendDates(std::string& json) {
    AppendKey(json, "dates");
    json += '[';
    // Turns count from 1, so turn t stands at index t - 1. The list runs to MaxTurns and not to a
    // campaign's last turn, because these facts are written without any campaign at hand.
    for (std::uint16_t turn = 1; turn <= MaxTurns; ++turn) {
        if (turn > 1) json += ',';
        AppendWords(json, DateWords(turn));
    }
    json += ']';
}

// A province's position in this array is its number, the one that the regions' lists, the changes
// and the comparisons use, so the order must stay that of the province index.
void AppendProvinces(std::string& json) {
    AppendKey(json, "provinces");
    json += '[';
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        if (province > 0) json += ',';
        json += '{';
        AppendField(json, "ja", ProvinceNameUtf8(province));
        AppendField(json, "en", ProvinceEnglishName(province));
        AppendField(json, "column", unsigned{ProvinceMapTiles[province].column});
        AppendField(json, "row", unsigned{ProvinceMapTiles[province].row});
        json += '}';
    }
    json += ']';
}

// The regions, in order: {"ja", "en", "provinces": [...]}.
void AppendRegions(std::string& json) {
    AppendKey(json, "regions");
    json += '[';
    for (Region region : Regions) {
        // The first region is recognised by its value, not by a position, so the commas are right
        // only while no region stands twice in Regions.
        if (region != Regions.front()) json += ',';
        json += '{';
        const Words words = RegionWords(region);
        AppendField(json, "ja", Utf8(words.japanese));
        AppendField(json, "en", std::string_view(words.english));
        const std::span<const std::uint8_t> provinces = ProvincesOf(region);
        AppendArray(json, "provinces", provinces);
        json += '}';
    }
    json += ']';
}

}  // namespace

namespace {

// A catalogue's text in UTF-8, its placeholders written back as {name}.
std::string TextInUtf8(std::string_view text, bool shiftJis) {
    std::string utf8(text);
    if (shiftJis) utf8 = Utf8(text);
    for (char& c : utf8) {
        if (c == '\x01') c = '{';
        if (c == '\x02') c = '}';
    }
    return utf8;
}

// Every message of the catalogues by its id, [Japanese, English, English for many], for the
// words the page places itself (texts.js); but the console's help, which the page has no use
// for, and whose characters its font need not carry.
void AppendTexts(std::string& json) {
    AppendKey(json, "texts");
    json += '{';
    bool first = true;
    // One index serves both tables, so CatalogueIds and CatalogueEntries have to stay in the same
    // order and of the same length; a shift in one would put texts under the wrong ids.
    for (std::size_t i = 0; i < std::size(CatalogueIds); ++i) {
        if (CatalogueIds[i].starts_with("usage.")) continue;
        // A flag and not i > 0: if the entry at index 0 is a skipped one, the next would otherwise
        // open the object with a comma.
        if (!first) json += ',';
        first = false;
        AppendString(json, CatalogueIds[i]);
        json += ":[";
        AppendString(json, TextInUtf8(CatalogueEntries[i].japanese, true));
        json += ',';
        AppendString(json, TextInUtf8(CatalogueEntries[i].englishOne, false));
        json += ',';
        AppendString(json, TextInUtf8(CatalogueEntries[i].englishOther, false));
        json += ']';
    }
    json += '}';
}

}  // namespace

// Takes no argument and reads constants and tables only, so the text does not depend on the
// history that is loaded.
std::string PageFactsJson() {
    std::string json = "{";
    AppendField(json, "recordBytes", static_cast<unsigned>(TurnRecordFileBytes));
    AppendField(json, "provinceCount", static_cast<unsigned>(ProvinceCount));
    AppendField(json, "firstYear", unsigned{FirstYear});
    AppendField(json, "maxTurns", static_cast<unsigned>(MaxTurns));
    AppendField(json, "mapColumns", unsigned{MapColumns});
    AppendField(json, "mapRows", unsigned{MapRows});
    AppendObject(json, "keys", {{"next", SpaceKey}, {"previous", BackspaceKey}, {"play", PlayKey}});
    AppendObject(json, "palette", {{"blue", Blue}, {"yellow", Yellow}, {"white", White}});
    AppendKey(json, "colorWords");
    json += '{';
    AppendNamedWords(json, "blue", ColorWords(Blue));
    AppendNamedWords(json, "yellow", ColorWords(Yellow));
    AppendNamedWords(json, "white", ColorWords(White));
    json += '}';
    AppendSeasons(json);
    AppendDates(json);
    AppendProvinces(json);
    AppendRegions(json);
    AppendTexts(json);
    json += '}';
    return json;
}

std::string PageTurnJson(const PageTurn& turn) {
    std::string json = "{";
    AppendField(json, "turn", unsigned{turn.turn});
    AppendField(json, "recordedTurns", unsigned{turn.recordedTurns});
    AppendField(json, "year", unsigned{turn.year});
    AppendField(json, "season", unsigned{turn.season});
    AppendField(json, "blue", static_cast<unsigned>(turn.colors.blue));
    AppendField(json, "yellow", static_cast<unsigned>(turn.colors.yellow));
    AppendField(json, "white", static_cast<unsigned>(turn.colors.white));
    AppendField(json, "playing", turn.playing);
    AppendField(json, "ended", turn.ended);
    // Written without a conversion, so turn.words must hold UTF-8 in both languages, as
    // turn.position and turn.tiles must, unlike the Words that AppendWords takes.
    AppendField(json, "japanese", std::string_view(turn.words.japanese));
    AppendField(json, "english", std::string_view(turn.words.english));
    AppendArray(json, "colors", std::span<const std::uint8_t>(turn.provinceColors));
    AppendArray(json, "colorSince", std::span<const std::uint16_t>(turn.colorSince));
    AppendKey(json, "position");
    AppendUtf8Words(json, turn.position);
    AppendKey(json, "tiles");
    json += '[';
    for (const TurnInWords& tile : turn.tiles) {
        if (json.back() != '[') json += ',';
        AppendUtf8Words(json, tile);
    }
    json += ']';
    // Each region's provinces by colour, [blue, yellow, white], in the facts' order.
    AppendKey(json, "regions");
    json += '[';
    // Goes through Regions just as AppendRegions does, so the nth triple belongs to the nth region
    // there. A region with three blue provinces, one yellow and none white gives [3,1,0].
    for (Region region : Regions) {
        const ColorCounts counts = CountRegionColors(turn.provinceColors, region);
        AppendTuple(json, {static_cast<unsigned>(counts.blue), static_cast<unsigned>(counts.yellow),
                           static_cast<unsigned>(counts.white)});
    }
    json += ']';
    json += '}';
    return json;
}

namespace {

void AppendSigned(std::string& json, int value) {
    // AppendNumber takes an unsigned value, in which -12 would wrap to a huge number; so the sign
    // is written first and then 12.
    if (value < 0) json += '-';
    AppendNumber(json, static_cast<unsigned>(value < 0 ? -value : value));
}

// [turn, value, [its value in Japanese, in English]].
void AppendPoint(std::string& json, std::string_view name, const std::optional<TurningPoint>& point,
                 TurningKind kind) {
    // A missing point leaves its key out altogether instead of writing null. The commas stay
    // right, since AppendKey looks at what was really written last.
    if (!point) return;
    AppendKey(json, name);
    json += '[';
    AppendNumber(json, point->turn);
    json += ',';
    AppendSigned(json, point->value);
    json += ',';
    AppendWords(json, TurningPointWords(kind, *point));
    json += ']';
}

// The chapters' kinds as the page names them, in ChapterKind's order.
constexpr std::string_view ChapterKindNames[] = {"rise",     "plateau",  "fall",
                                                 "recovery", "windfall", "disaster"};

// The review: the key moments, [turn, place, [the sentence in Japanese, in English], [which
// moment it is]] in the order of the turns; the chapters, [first turn, last turn, kind, [their
// name], [their figures]]; the milestones, [turn, [the milestone dated]]; and the words for no
// key moment where there is none.
void AppendReview(std::string& json, const CampaignAnalysis& analysis, const CampaignReview& review,
                  std::optional<std::uint8_t> me) {
    AppendKey(json, "review");
    json += '{';
    AppendKey(json, "moments");
    json += '[';
    for (std::size_t i = 0; i < review.moments.size(); ++i) {
        const KeyMoment& moment = review.moments[i];
        if (i > 0) json += ',';
        json += '[';
        AppendNumber(json, moment.turn);
        json += ',';
        AppendNumber(json, moment.place);
        json += ',';
        AppendWords(json, KeyMomentWords(analysis, review, moment, me));
        json += ',';
        // The place words get the moment's position in the list counted from 1, the length of the
        // list and its place: the third of five moments, with place 1, is passed as 3, 5, 1.
        AppendWords(json, KeyMomentPlaceWords(i + 1, review.moments.size(), moment.place));
        json += ']';
    }
    json += ']';
    AppendKey(json, "chapters");
    json += '[';
    for (const Chapter& chapter : review.chapters) {
        // Has to come before the chapter's own bracket is written. A finished chapter ends in ']',
        // so '[' as the last character means that the list is still empty.
        if (json.back() != '[') json += ',';
        json += '[';
        AppendNumber(json, chapter.firstTurn);
        json += ',';
        AppendNumber(json, chapter.lastTurn);
        json += ',';
        // The enum's value is the index, so a kind added to ChapterKind or moved in it needs the
        // same change in ChapterKindNames; a value past the end would read outside the array.
        AppendString(json, ChapterKindNames[static_cast<std::size_t>(chapter.kind)]);
        json += ',';
        AppendWords(json, ChapterNameWords(chapter));
        json += ',';
        AppendWords(json, ChapterFactsWords(chapter, me.has_value()));
        json += ']';
    }
    json += ']';
    AppendKey(json, "milestones");
    json += '[';
    for (const Milestone& milestone : review.milestones) {
        if (json.back() != '[') json += ',';
        json += '[';
        AppendNumber(json, milestone.turn);
        json += ',';
        AppendWords(json, DatedMilestoneWords(milestone));
        json += ']';
    }
    json += ']';
    // The key appears only where there are chapters but no moments; a review with neither has no
    // "none" at all.
    if (review.moments.empty() && !review.chapters.empty()) {
        AppendNamedWords(json, "none", NoKeyMomentWords());
    }
    json += '}';
}

// Whose colour the story speaks of: {"colour": its palette colour or null, "source": "said",
// "found" or "unknown", "words": how the page says it}.
void AppendPlayer(std::string& json, const PlayerColor& player) {
    // Indexed by the value of ColorSource, so these names have to keep that enum's order.
    constexpr std::string_view Sources[] = {"said", "found", "unknown"};
    AppendKey(json, "player");
    json += '{';
    AppendKey(json, "colour");
    if (player.color) {
        AppendNumber(json, *player.color);
    } else {
        json += "null";
    }
    AppendKey(json, "source");
    AppendString(json, Sources[static_cast<std::size_t>(player.source)]);
    // A chosen colour decides first: Found gets its own sentence and any other source the "said"
    // one. Without a colour the source plays no part in the words.
    const Words words =
        player.color ? Say(player.source == ColorSource::Found ? MessageId("page.colour.found")
                                                               : MessageId("page.colour.said"),
                           {{"colour", ColorWords(*player.color)}})
                     : Say("page.colour.unknown");
    AppendNamedWords(json, "words", words);
    json += '}';
}

// The chronicle as Markdown, [Japanese, English], and as blocks the page lays out: [kind
// ("heading" or "paragraph"), first turn, last turn (a chapter's, 0 for none), [the words]].
void AppendChronicle(std::string& json, const CampaignAnalysis& analysis,
                     const CampaignReview& review, const PlayerColor& player) {
    // Told once and used twice, so that the Markdown and the blocks laid out by the page carry the
    // same text.
    const std::vector<ChronicleBlock> blocks = TellChronicle(analysis, review, player);
    AppendNamedWords(json, "chronicle", ChronicleMarkdown(blocks));
    AppendKey(json, "chronicleBlocks");
    json += '[';
    for (const ChronicleBlock& block : blocks) {
        if (json.back() != '[') json += ',';
        json += '[';
        AppendString(json, block.kind == ChronicleBlock::Kind::Heading ? "heading" : "paragraph");
        json += ',';
        AppendNumber(json, block.firstTurn);
        json += ',';
        AppendNumber(json, block.lastTurn);
        json += ',';
        AppendWords(json, block.words);
        json += ']';
    }
    json += ']';
}

}  // namespace

// The colour is settled first, because the review, the words of the changes and the chronicle are
// all built with it. From there on `said` is not used again, only the chosen colour, which may be
// none; then "frontier" is left out and the words are asked for with an empty `me`.
std::string CampaignJson(const CampaignAnalysis& analysis, std::optional<std::uint8_t> said) {
    const PlayerColor player = ChoosePlayerColor(analysis, said);
    const std::optional<std::uint8_t> me = player.color;
    const CampaignReview review = ReviewCampaign(analysis, me);
    std::string json = "{";
    AppendPlayer(json, player);
    // With the player's colour: its frontier at each recorded turn.
    if (me) {
        AppendKey(json, "frontier");
        json += '[';
        for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
            if (turn > 1) json += ',';
            AppendNumber(json, FrontierCount(analysis.ColorsAt(turn), *me));
        }
        json += ']';
    }
    AppendKey(json, "changes");
    json += '[';
    // Starts at turn 2, as the first turn has none before it to differ from. A campaign of one
    // turn, or of none, gives [].
    for (std::uint16_t turn = 2; turn <= analysis.RecordedTurns(); ++turn) {
        for (const ProvinceChange& change : analysis.ChangesAt(turn)) {
            // The changes of all turns go into one flat list, and a turn may have none, so neither
            // loop's position can tell whether a comma is due.
            if (json.back() != '[') json += ',';
            json += '[';
            // Each number is followed by a comma, the last too, because the words come after it:
            // province 5 going from colour 1 to 3 in turn 12 starts [12,5,1,3, and then takes its
            // pair.
            for (const unsigned value : {unsigned{turn}, unsigned{change.province},
                                         unsigned{change.from}, unsigned{change.to}}) {
                AppendNumber(json, value);
                json += ',';
            }
            AppendWords(json, ChangeWords(change, me));
            json += ']';
        }
    }
    json += ']';
    // Each province's history as runs of one colour: [first turn, last turn, colour, [the run
    // in Japanese, in English]].
    AppendKey(json, "histories");
    json += '[';
    // Each province gets an array, even an empty one, so that the index here remains the
    // province's number.
    for (std::uint8_t province = 0; province < ProvinceCount; ++province) {
        if (province > 0) json += ',';
        json += '[';
        bool first = true;
        for (const ColorRun& run : analysis.HistoryOf(province)) {
            if (!first) json += ',';
            first = false;
            json += '[';
            for (const unsigned value :
                 {unsigned{run.firstTurn}, unsigned{run.lastTurn}, unsigned{run.color}}) {
                AppendNumber(json, value);
                json += ',';
            }
            // The last argument says whether the run lasts to the end of the record: with 80 turns
            // recorded, a run from 61 to 80 passes true and one from 61 to 79 false.
            AppendWords(json, RunWords(run.color, run.firstTurn, run.lastTurn,
                                       run.lastTurn == analysis.RecordedTurns()));
            json += ']';
        }
        json += ']';
    }
    json += ']';
    AppendKey(json, "turning");
    json += '{';
    // Where the analysis has no turning points, the key is still written, with {} as its value.
    if (const std::optional<TurningPoints> points = analysis.Turning()) {
        AppendPoint(json, "peakKokudaka", points->peakKokudaka, TurningKind::PeakKokudaka);
        AppendPoint(json, "bestRank", points->bestRank, TurningKind::BestRank);
        AppendPoint(json, "largestRise", points->largestRise, TurningKind::LargestRise);
        AppendPoint(json, "largestFall", points->largestFall, TurningKind::LargestFall);
        AppendPoint(json, "mostChanges", points->mostChanges, TurningKind::MostChanges);
    }
    json += '}';
    AppendReview(json, analysis, review, me);
    AppendChronicle(json, analysis, review, player);
    AppendKey(json, "turnDigests");
    // Put between quotes without AppendString, so the digests' text must hold no quote, backslash
    // or control character.
    json += '"' + TurnDigestsText(analysis) + '"';
    json += '}';
    return json;
}

std::string ComparisonJson(const TurnComparison& comparison, std::optional<std::uint8_t> me) {
    std::string json = "{";
    AppendField(json, "from", unsigned{comparison.fromTurn});
    AppendField(json, "to", unsigned{comparison.toTurn});
    AppendKey(json, "changed");
    json += '[';
    for (const ProvinceChange& change : comparison.changed) {
        AppendTuple(json, {change.province, change.from, change.to});
    }
    json += ']';
    // Both ends go through the same code, so their counts share one order, [blue, yellow, white].
    for (const auto& [name, counts] : {std::pair{"fromCounts", comparison.fromCounts},
                                       std::pair{"toCounts", comparison.toCounts}}) {
        const std::array<unsigned, 3> values = {static_cast<unsigned>(counts.blue),
                                                static_cast<unsigned>(counts.yellow),
                                                static_cast<unsigned>(counts.white)};
        AppendArray(json, name, std::span<const unsigned>(values));
    }
    AppendField(json, "fromKokudaka", comparison.fromKokudaka);
    AppendField(json, "toKokudaka", comparison.toKokudaka);
    AppendField(json, "fromRank", comparison.fromRank);
    AppendField(json, "toRank", comparison.toRank);
    AppendKey(json, "words");
    json += '{';
    AppendNamedWords(json, "summary", ComparisonSummaryWords(comparison));
    AppendKey(json, "moves");
    json += '[';
    const std::vector<Words> colorMoves = ComparisonMovesWords(comparison);
    for (std::size_t i = 0; i < colorMoves.size(); ++i) {
        if (i > 0) json += ',';
        AppendWords(json, colorMoves[i]);
    }
    json += ']';
    json += '}';
    // With the player's colour: the gains and losses counted, then by name.
    if (me) {
        // "yours" is present only with a colour, and has one or two entries: the counted sentence,
        // then the moves by name.
        const GainsAndLosses split = SplitForPlayer(comparison.changed, *me);
        AppendKey(json, "yours");
        json += '[';
        AppendWords(json, GainedLostWords(split.gained.size(), split.lost.size()));
        const Words moves = ProvinceMovesWords(comparison.changed, me);
        // The English text stands for both languages here: if it is empty, the whole pair is
        // dropped, so no entry of two empty strings is written.
        if (!moves.english.empty()) {
            json += ',';
            AppendWords(json, moves);
        }
        json += ']';
    }
    json += '}';
    return json;
}

// Can start from an empty string because AppendWords does not look at the last character;
// AppendKey and AppendField could not be called on it.
std::string WordsJson(const Words& words) {
    std::string json;
    AppendWords(json, words);
    return json;
}

// The opening bracket is in place before the loop, so back() has a character to read and an empty
// list comes out as [].
std::string WordsListJson(std::span<const Words> list) {
    std::string json = "[";
    for (const Words& words : list) {
        if (json.back() != '[') json += ',';
        AppendWords(json, words);
    }
    json += ']';
    return json;
}

// The result is a bare array and not an object, with turn t at index t - 1; a history with no
// recorded turn gives [].
std::string FigureWordsJson(const CampaignAnalysis& analysis) {
    std::string json = "[";
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        if (turn > 1) json += ',';
        AppendWords(
            json, FigureWords(static_cast<int>(analysis.KokudakaAt(turn)), analysis.RankAt(turn)));
    }
    json += ']';
    return json;
}

std::string MapShapesJson() {
    std::string json = "{";
    AppendField(json, "width", unsigned{MapGridWidth});
    AppendField(json, "height", static_cast<unsigned>(MapGridHeight()));
    AppendKey(json, "provinces");
    json += '[';
    for (std::uint8_t p = 0; p < ProvinceCount; ++p) {
        if (p > 0) json += ',';
        const GridBox box = ProvinceBox(p);
        const GridPoint label = ProvinceLabelPoint(p);
        json += '[';
        AppendString(json, ProvincePath(p));
        // For a label at 40,25 and a box of 30,10,52,38 this appends ,[40,25],[30,10,52,38]] where
        // the last bracket closes the province's own array, opened before its path.
        json += ",[" + std::to_string(label.x) + ',' + std::to_string(label.y) + "],[" +
                std::to_string(box.left) + ',' + std::to_string(box.top) + ',' +
                std::to_string(box.right) + ',' + std::to_string(box.bottom) + "]]";
    }
    json += ']';
    AppendKey(json, "islands");
    json += '[';
    for (std::size_t island = 0; island < IslandCount(); ++island) {
        if (island > 0) json += ',';
        AppendString(json, IslandPath(island));
    }
    json += ']';
    AppendNamedWords(json, "credit", MapCreditWords());
    json += '}';
    return json;
}
