/*
 * Turns the program's arguments into one Command, and a raw command line into such arguments.
 * Parser walks the arguments once with a shared cursor, next_: plain words gather in operands_,
 * while options set fields or end the parsing early with help, version or a usage error. What the
 * operands mean is settled after the walk, in DataCommand or View, because options may come before
 * or after the paths. The remaining functions check play intervals and make a user's word fit to
 * show in an error message.
 */
#include "command_line.h"

#include "player_color.h"
#include "typed_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// The limit itself is allowed: "3600" passes, and so does "3600.0004", which rounds down to it,
// while "3600.001" is refused.
constexpr std::chrono::milliseconds LongestPlayInterval{3600 * 1000};

enum class OptionKind {
    Help,
    Version,
    Csv,
    Summary,
    Compare,
    Timeline,
    Chronicle,
    Map,
    At,
    Play,
    Me,
    Lang,
    Pictures,
};

struct Option {
    std::string_view name;
    OptionKind kind;
};

// Names match whole and in exact case, with no abbreviations. Several names may share one kind, as
// --help and -h do.
constexpr Option Options[] = {
    {"--help", OptionKind::Help},
    {"-h", OptionKind::Help},
    {"--version", OptionKind::Version},
    {"-V", OptionKind::Version},
    {"--csv", OptionKind::Csv},
    {"--summary", OptionKind::Summary},
    {"--compare", OptionKind::Compare},
    {"--map", OptionKind::Map},
    {"--at", OptionKind::At},
    {"--play", OptionKind::Play},
    {"--timeline", OptionKind::Timeline},
    {"--chronicle", OptionKind::Chronicle},
    {"--me", OptionKind::Me},
    {"--lang", OptionKind::Lang},
    {"--pictures", OptionKind::Pictures},
};

// The initialisers here, in UsageError, DataCommand and View go by position, from kind to
// language. A member put into Command before language shifts them all; pictures and usage come
// after and have defaults, so the lists leave them out.
Command Just(CommandKind kind) {
    return {kind, {}, {}, {}, {}, {}, {}, {}};
}

Command UsageError(const UsageMessage& usage) {
    Command command{CommandKind::UsageError, {}, usage.English(), {}, {}, {}, {}, {}};
    command.usage = usage;
    return command;
}

Argument OptionNamed(std::string_view name) {
    return {"option", Same(std::string(name))};
}

// Decides whether "=VALUE" is accepted, not whether a value is required: --map and --play also
// stand alone. For the other kinds TakeOption refuses it, so "--help=1" is a usage error.
bool TakesValue(OptionKind kind) {
    return kind == OptionKind::At || kind == OptionKind::Play || kind == OptionKind::Me ||
           kind == OptionKind::Lang || kind == OptionKind::Pictures || kind == OptionKind::Map;
}

// A loose test by characters alone: "1.2.3" and "." pass here too, and are then refused by
// ParsePlayInterval instead of being taken for a path.
bool LooksLikeSeconds(std::string_view word) {
    return !word.empty() && word.find_first_not_of("0123456789.") == std::string_view::npos;
}

// "--at=1570" as "--at" and "1570"; the value is absent when there is no '='.
struct SplitOption {
    std::string_view name;
    std::optional<std::string_view> value;
};

// Cuts at the first '=', so "--at=a=b" gives the value "a=b". "--at=" gives an empty value, not an
// absent one; callers rely on that to refuse it rather than take the next argument. Arguments with
// a single dash are left whole, so "-h=1" matches no option. The views point into the argument,
// which must outlive them.
SplitOption Split(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) return {argument, {}};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

const Option* FindOption(std::string_view name) {
    for (const Option& option : Options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

bool IsDataKind(OptionKind kind) {
    return kind == OptionKind::Csv || kind == OptionKind::Summary || kind == OptionKind::Compare ||
           kind == OptionKind::Timeline || kind == OptionKind::Chronicle;
}

// Meant for kinds that IsDataKind accepts. The default stands for Chronicle, so a new data kind
// needs a case here as well as in IsDataKind, or it would be taken for a chronicle.
CommandKind DataKindOf(OptionKind kind) {
    switch (kind) {
        case OptionKind::Csv:
            return CommandKind::Csv;
        case OptionKind::Summary:
            return CommandKind::Summary;
        case OptionKind::Compare:
            return CommandKind::Compare;
        case OptionKind::Timeline:
            return CommandKind::Timeline;
        default:
            return CommandKind::Chronicle;
    }
}

// Options and operands in any order, as GNU programs take them: every argument that begins
// with '-' is an option, but after "--", which makes the rest operands whatever they begin
// with. The operands are the paths (and the timeline's turns), in their order.
class Parser {
  public:
    Parser(const std::vector<std::string>& arguments, bool slashHelp)
        : arguments_(arguments), slashHelp_(slashHelp) {}

    Command Parse() {
        Command command = ParseAll();
        command.language = language_;
        // --help, --version and a usage error end the parsing, but speak the language asked
        // for anywhere.
        if (command.kind == CommandKind::Help || command.kind == CommandKind::Version ||
            command.kind == CommandKind::UsageError) {
            // Needed because parsing stops at once: in "--help --lang X" the walk ends before
            // --lang is read, and an invalid --lang leaves language_ empty even after a valid one.
            command.language = LanguageAnywhere();
        }
        return command;
    }

  private:
    // The last valid --lang among the options, whatever else they hold.
    std::optional<Language> LanguageAnywhere() const {
        std::optional<Language> found;
        for (std::size_t i = 0; i < arguments_.size() && arguments_[i] != "--"; ++i) {
            const SplitOption split = Split(arguments_[i]);
            if (split.name != "--lang") continue;
            std::optional<std::string_view> value = split.value;
            // Looks ahead without moving next_, since this scan runs after the walk and must not
            // depend on where it stopped.
            if (!value && i + 1 < arguments_.size()) value = arguments_[i + 1];
            if (value) {
                // An invalid value is passed over, so a valid --lang before it still counts.
                if (const std::optional<Language> language = ParseLanguage(*value))
                    found = language;
            }
        }
        return found;
    }

    Command ParseAll() {
        // The loop has no step of its own: next_ moves past the argument here, and the Take
        // methods move it again when they use the following argument as a value.
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            if (argument == "--") {
                operands_.insert(operands_.end(),
                                 arguments_.begin() + static_cast<std::ptrdiff_t>(next_),
                                 arguments_.end());
                break;
            }
            // next_ has already moved on, so 1 means the first argument. Anywhere else, or without
            // slashHelp_, "/?" is an operand.
            if (slashHelp_ && next_ == 1 && argument == "/?") return Just(CommandKind::Help);
            // An empty argument is kept as an operand, so that DataCommand and View can answer it.
            // A lone "-" counts as an option, and an unknown one.
            if (argument.empty() || argument[0] != '-') {
                operands_.push_back(argument);
                continue;
            }
            if (std::optional<Command> done = TakeOption(argument)) return *std::move(done);
        }
        // Checked after the whole walk, because --chronicle may follow --pictures.
        if (!data_ && pictures_) return UsageError({"usage.pictures_with_chronicle"});
        return data_ ? DataCommand() : View();
    }

    // nullopt when the option only sets what to do and parsing goes on.
    std::optional<Command> TakeOption(const std::string& argument) {
        const SplitOption split = Split(argument);
        const Option* option = FindOption(split.name);
        if (option == nullptr)
            return UsageError({"usage.unknown_option", {}, {{"word", ShownWord(argument)}}});
        const std::string name(option->name);
        if (split.value && !TakesValue(option->kind)) {
            return UsageError({"usage.takes_no_value", {OptionNamed(name)}});
        }
        // Data options go first, so the switch below has to deal with the others alone.
        if (IsDataKind(option->kind)) return TakeData(option->kind, name);
        switch (option->kind) {
            case OptionKind::Help:
                return Just(CommandKind::Help);
            case OptionKind::Version:
                return Just(CommandKind::Version);
            case OptionKind::Me:
                return TakeMe(split.value);
            case OptionKind::Lang:
                return TakeLanguage(split.value);
            case OptionKind::Pictures:
                return TakePictures(split.value);
            case OptionKind::Map:
                return TakeMapStyle(split.value);
            case OptionKind::At:
                return TakeAt(split.value);
            case OptionKind::Play:
                return TakePlay(split.value);
            default:
                return std::nullopt;
        }
    }

    // --csv, --summary, --compare, --timeline and --chronicle write the history out instead
    // of viewing it: one of them at a time.
    std::optional<Command> TakeData(OptionKind kind, const std::string& name) {
        // Repeating the same option is allowed; a different one is refused, and the message names
        // both in the order given.
        if (data_ && dataName_ != name) {
            return UsageError(
                {"usage.cannot_combine", {{"first", Same(dataName_)}, {"second", Same(name)}}});
        }
        data_ = DataKindOf(kind);
        dataName_ = name;
        return std::nullopt;
    }

    // Called once data_ is set and all operands are known. The order of the checks decides which
    // error is reported when several apply: view options first, then a lacking path, then
    // misplaced pictures, then the rules of each kind.
    Command DataCommand() {
        const std::string& name = dataName_;
        if (view_.Any()) {
            return UsageError({"usage.data_with_view", {OptionNamed(name)}});
        }
        if (operands_.empty() || operands_.front().empty()) {
            return UsageError({"usage.needs_path", {OptionNamed(name)}});
        }
        if (pictures_ && *data_ != CommandKind::Chronicle) {
            return UsageError({"usage.pictures_with_chronicle"});
        }
        Command command{*data_, operands_.front(), "", {}, me_, {}, {}, {}};
        command.pictures = pictures_;
        if (*data_ == CommandKind::Timeline) return TakeTurns(std::move(command));
        // CSV and chronicle read the first path and ignore further operands. Summary and compare
        // go on, to take them all.
        if (*data_ != CommandKind::Summary && *data_ != CommandKind::Compare) return command;
        command.paths = operands_;
        // The check above covered the first operand alone; an empty one in any later place is
        // caught here, before the paths are counted.
        if (std::find(command.paths.begin(), command.paths.end(), "") != command.paths.end()) {
            return UsageError({"usage.empty_path", {OptionNamed(name)}});
        }
        if (*data_ == CommandKind::Compare && command.paths.size() != 2) {
            return UsageError({"usage.compare_two"});
        }
        return command;
    }

    // --timeline PATH FROM TO: two turns compared, or with nothing after the path every change.
    Command TakeTurns(Command command) {
        // begin() + 1 needs at least one operand, which DataCommand has checked. With "--timeline
        // F A B", path is F and turns holds A and B; one turn or three are refused.
        command.turns.assign(operands_.begin() + 1, operands_.end());
        if (!command.turns.empty() && command.turns.size() != 2) {
            return UsageError({"usage.timeline_two_turns"});
        }
        return command;
    }

    // An option's value parsed into `target`: the next argument where "=VALUE" gave none; the
    // usage error `missing` where there is none, `invalid` where it is none of the choices.
    template <typename T, typename Parse>
    std::optional<Command> TakeChoice(std::optional<std::string_view> value, MessageId missing,
                                      MessageId invalid, Parse parse, std::optional<T>& target) {
        // The next argument is taken whatever it begins with, even '-'. An empty value after '='
        // is present, so it does not reach for the next argument and is reported as missing.
        if (!value && next_ < arguments_.size()) value = arguments_[next_++];
        if (!value || value->empty()) return UsageError({missing});
        // Overwrites what an earlier use of the option set, so the last one counts.
        target = parse(*value);
        if (!target) return UsageError({invalid, {}, {{"word", ShownWord(*value)}}});
        return std::nullopt;
    }

    std::optional<Command> TakeMe(std::optional<std::string_view> value) {
        return TakeChoice(value, "usage.me_missing", "usage.me_invalid", ParsePlayerColor, me_);
    }

    std::optional<Command> TakeLanguage(std::optional<std::string_view> value) {
        return TakeChoice(value, "usage.lang_missing", "usage.lang_invalid", ParseLanguage,
                          language_);
    }

    std::optional<Command> TakePictures(std::optional<std::string_view> value) {
        if (!value && next_ < arguments_.size()) value = arguments_[next_++];
        if (!value || value->empty()) {
            return UsageError({"usage.pictures_missing"});
        }
        pictures_ = std::string(*value);
        return std::nullopt;
    }

    std::optional<Command> TakeAt(std::optional<std::string_view> value) {
        if (!value && next_ < arguments_.size()) value = arguments_[next_++];
        if (!value || value->empty()) {
            return UsageError({"usage.at_missing"});
        }
        // Kept as typed: whether it names a turn is not checked here.
        view_.at = std::string(*value);
        return std::nullopt;
    }

    // Whether an operand (a path) comes after argument `from`.
    bool OperandAfter(std::size_t from) const {
        for (std::size_t i = from + 1; i < arguments_.size(); ++i) {
            // Everything after "--" is an operand, so one more argument is enough, even if it
            // begins with '-': in "--play 2 -- -x" the 2 is the interval and -x the path.
            if (arguments_[i] == "--") return i + 1 < arguments_.size();
            if (arguments_[i].empty() || arguments_[i][0] != '-') return true;
        }
        return false;
    }

    // The seconds follow '=', or are the next word where that is a number and a path comes
    // before or after it: a number alone is the path, for a file may be called 2.
    // --map, --map=tiles: the tile map; --map=shapes: the provinces in their real shapes. The
    // style is only ever given after '=': "--map TURN.BIN" names the file.
    std::optional<Command> TakeMapStyle(std::optional<std::string_view> value) {
        view_.map = true;
        if (!value || *value == "tiles") {
            // Set back explicitly, so that in "--map=shapes --map" the later option wins.
            view_.shapes = false;
            return std::nullopt;
        }
        if (*value == "shapes") {
            view_.shapes = true;
            return std::nullopt;
        }
        return UsageError({"usage.map_invalid", {}, {{"word", ShownWord(*value)}}});
    }

    std::optional<Command> TakePlay(std::optional<std::string_view> value) {
        // In "--play 2 F" an operand follows, and in "F --play 2" one came before, so 2 is the
        // interval. In "--play 2" neither holds: 2 is left for the walk to take as the path, and
        // the default interval applies.
        if (!value && next_ < arguments_.size() && LooksLikeSeconds(arguments_[next_]) &&
            (!operands_.empty() || OperandAfter(next_))) {
            value = arguments_[next_++];
        }
        if (!value) {
            view_.play = DefaultPlayInterval;
            return std::nullopt;
        }
        // A value after '=' arrives here untested, so "--play=" and "--play=abc" are refused,
        // whereas in "--play abc" the word stays a path.
        view_.play = ParsePlayInterval(*value);
        if (!view_.play) {
            return UsageError({"usage.play_invalid", {}, {{"word", ShownWord(*value)}}});
        }
        return std::nullopt;
    }

    // The turns of the first path; any further operand is left alone, as the program always
    // read only its first argument.
    Command View() {
        // An empty path is valid by itself and asks for the instruction screen. It becomes an
        // error with a view option or --me, which need a campaign; --lang alone does not.
        const std::string path = operands_.empty() ? "" : operands_.front();
        if (path.empty() && view_.Any()) {
            return UsageError({"usage.view_needs_path"});
        }
        if (path.empty() && me_) return UsageError({"usage.needs_path", {OptionNamed("--me")}});
        return {CommandKind::View, path, "", view_, me_, {}, {}, {}};
    }

    // A reference, not a copy: the arguments must outlive the Parser. ParseCommand uses it within
    // one expression, and the Command returned owns its strings.
    const std::vector<std::string>& arguments_;
    bool slashHelp_;
    std::size_t next_ = 0;
    std::vector<std::string> operands_;
    std::optional<CommandKind> data_;
    std::string dataName_;
    ViewOptions view_;
    std::optional<std::uint8_t> me_;
    std::optional<Language> language_;
    std::optional<std::string> pictures_;
};

}  // namespace

Command ParseCommand(const std::vector<std::string>& arguments, bool slashHelp) {
    return Parser(arguments, slashHelp).Parse();
}

// Works on digits in whole numbers, so no floating-point rounding or locale comes in. The limits
// are tested after rounding: "0.0495" becomes 50 ms and passes, "0.0494" becomes 49 ms and is
// refused.
std::optional<std::chrono::milliseconds> ParsePlayInterval(std::string_view seconds) {
    const std::size_t point = seconds.find('.');
    const std::string_view whole = seconds.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : seconds.substr(point + 1);
    const auto digitsOnly = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Either side of the point may be empty, but not both: "2." and ".5" are accepted, "." and ""
    // are not. A second point lands in the fraction and fails the digit test.
    if ((whole.empty() && fraction.empty()) || !digitsOnly(whole) || !digitsOnly(fraction)) {
        return std::nullopt;
    }
    // Leading zeros aside, a whole part of more than seven digits is past an hour anyway.
    const std::string_view significant =
        whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    // Also keeps the sum below from overflowing: seven digits and three decimals stay under 10^10,
    // far within 64 bits.
    if (significant.size() > 7) return std::nullopt;
    std::int64_t milliseconds = 0;
    for (const char c : significant) milliseconds = milliseconds * 10 + (c - '0');
    // Appends exactly three decimals, with 0 for those not given: "1.5" goes 1, 15, 150, 1500.
    for (std::size_t place = 0; place < 3; ++place) {
        milliseconds = milliseconds * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    }
    // Any further decimals round to the nearest millisecond.
    if (fraction.size() > 3 && fraction[3] >= '5') ++milliseconds;
    const std::chrono::milliseconds interval(milliseconds);
    if (interval < ShortestPlayInterval || interval > LongestPlayInterval) return std::nullopt;
    return interval;
}

std::string ShownWord(std::string_view word) {
    if (IsUtf8(word)) return PrintableUtf8(word);
    std::string shown;
    // Bytes past ASCII fail this test whether char is signed (negative) or unsigned (0x80 and up).
    // Each byte becomes its own '?', as does DEL.
    for (const char c : word) shown += c >= 0x20 && c < 0x7F ? c : '?';
    return shown;
}

// Reads the length of each sequence from its lead byte, then checks the bytes that follow. Empty
// text passes. A continuation byte in the lead's place gives length 0 and fails.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The length test must come before the loop, which would otherwise read past the end of a
        // sequence cut short.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        // Overlong forms of ASCII (C0, C1) are no UTF-8.
        if (length == 2 && lead < 0xC2) return false;
        i += length;
    }
    return true;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < commandLine.size() && commandLine[i] >= 1 && commandLine[i] <= ' ') ++i;
        // A NUL ends the command line even where the view goes on. Past this point a character of
        // an argument is waiting, so each round consumes something and the loop ends.
        if (i >= commandLine.size() || commandLine[i] == '\0') return arguments;
        std::string argument;
        bool quoted = false;
        // An unclosed quote runs to the end of the line. Bytes past ASCII are kept as they are,
        // whether char is signed or not.
        for (; i < commandLine.size() && commandLine[i] != '\0'; ++i) {
            const char c = commandLine[i];
            // Must be tested before the single quote, which would toggle twice. Inside quotes the
            // pair does not close them: "a""b c" in quotes is the one argument ab c.
            if (c == '"' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                ++i;  // "" adds nothing and leaves quoting as it was
            } else if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && c >= 1 && c <= ' ') {
                break;
            } else {
                argument += c;
            }
        }
        // Added even when empty, so a pair of quotes standing alone gives an empty argument, which
        // the parser then sees as an empty operand.
        arguments.push_back(std::move(argument));
    }
}
