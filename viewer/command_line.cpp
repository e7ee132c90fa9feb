#include "command_line.h"

#include <cstdint>

namespace {

constexpr std::chrono::milliseconds LongestPlayInterval{3600 * 1000};

enum class OptionKind { Help, Version, Csv, Summary, Map, At, Play };

struct Option {
    std::string_view name;
    OptionKind kind;
};

constexpr Option Options[] = {
    {"--help", OptionKind::Help}, {"-h", OptionKind::Help},   {"--version", OptionKind::Version},
    {"-V", OptionKind::Version},  {"--csv", OptionKind::Csv}, {"--summary", OptionKind::Summary},
    {"--map", OptionKind::Map},   {"--at", OptionKind::At},   {"--play", OptionKind::Play},
};

Command Just(CommandKind kind) {
    return {kind, {}, {}, {}};
}

Command UsageError(const std::string& message) {
    return {CommandKind::UsageError, {}, message + " (see 'turnview --help')", {}};
}

// "--at=1570" as "--at" and "1570"; the value is absent when there is no '='.
struct SplitOption {
    std::string_view name;
    std::optional<std::string_view> value;
};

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

// The options before the path, one at a time.
class Parser {
  public:
    Parser(const std::vector<std::string>& arguments, bool slashHelp)
        : arguments_(arguments), slashHelp_(slashHelp) {}

    Command Parse() {
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            if (argument == "--") return View(next_ < arguments_.size() ? arguments_[next_] : "");
            if (slashHelp_ && next_ == 1 && argument == "/?") return Just(CommandKind::Help);
            if (argument.empty() || argument[0] != '-') return View(argument);
            if (std::optional<Command> done = TakeOption(argument)) return *std::move(done);
        }
        return View("");
    }

  private:
    // nullopt when the option only sets how to view and parsing goes on.
    std::optional<Command> TakeOption(const std::string& argument) {
        const SplitOption split = Split(argument);
        const Option* option = FindOption(split.name);
        if (option == nullptr) return UsageError("unknown option '" + argument + "'");
        const std::string name(option->name);
        if (split.value && option->kind != OptionKind::At && option->kind != OptionKind::Play) {
            return UsageError("option '" + name + "' takes no value");
        }
        switch (option->kind) {
            case OptionKind::Help:
                return Just(CommandKind::Help);
            case OptionKind::Version:
                return Just(CommandKind::Version);
            case OptionKind::Csv:
                return DataCommand(CommandKind::Csv, name);
            case OptionKind::Summary:
                return DataCommand(CommandKind::Summary, name);
            case OptionKind::Map:
                view_.map = true;
                return std::nullopt;
            case OptionKind::At:
                return TakeAt(split.value);
            case OptionKind::Play:
                return TakePlay(split.value);
        }
        return std::nullopt;
    }

    // --csv and --summary write the history out instead of viewing it.
    Command DataCommand(CommandKind kind, const std::string& name) {
        if (view_.Any()) {
            return UsageError("option '" + name +
                              "' cannot be combined with --map, --at or --play");
        }
        if (next_ >= arguments_.size())
            return UsageError("option '" + name + "' needs the path of TURN.BIN");
        return {kind, arguments_[next_], "", {}};
    }

    std::optional<Command> TakeAt(std::optional<std::string_view> value) {
        if (!value && next_ < arguments_.size()) value = arguments_[next_++];
        if (!value || value->empty()) {
            return UsageError("option '--at' needs a turn, such as 1570 or 1570-summer");
        }
        view_.at = std::string(*value);
        return std::nullopt;
    }

    std::optional<Command> TakePlay(std::optional<std::string_view> value) {
        if (!value) {
            view_.play = DefaultPlayInterval;
            return std::nullopt;
        }
        view_.play = ParsePlayInterval(*value);
        if (!view_.play) {
            return UsageError("invalid seconds '" + std::string(*value) +
                              "' for '--play' (a number from 0.05 to 3600)");
        }
        return std::nullopt;
    }

    Command View(const std::string& path) {
        if (path.empty() && view_.Any()) {
            return UsageError("options --map, --at and --play need the path of TURN.BIN");
        }
        return {CommandKind::View, path, "", view_};
    }

    const std::vector<std::string>& arguments_;
    bool slashHelp_;
    std::size_t next_ = 0;
    ViewOptions view_;
};

}  // namespace

Command ParseCommand(const std::vector<std::string>& arguments, bool slashHelp) {
    return Parser(arguments, slashHelp).Parse();
}

std::optional<std::chrono::milliseconds> ParsePlayInterval(std::string_view seconds) {
    std::uint64_t milliseconds = 0;
    int decimals = -1;  // digits after the point; -1 before it
    bool digits = false;
    for (char c : seconds) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || decimals == 3 || milliseconds > 1'000'000'000)
            return std::nullopt;
        milliseconds = milliseconds * 10 + static_cast<unsigned>(c - '0');
        digits = true;
        if (decimals >= 0) ++decimals;
    }
    if (!digits) return std::nullopt;
    for (int place = decimals < 0 ? 0 : decimals; place < 3; ++place) milliseconds *= 10;
    const std::chrono::milliseconds interval(static_cast<std::int64_t>(milliseconds));
    if (interval < ShortestPlayInterval || interval > LongestPlayInterval) return std::nullopt;
    return interval;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < commandLine.size() && commandLine[i] >= 1 && commandLine[i] <= ' ') ++i;
        if (i >= commandLine.size() || commandLine[i] == '\0') return arguments;
        std::string argument;
        bool quoted = false;
        for (; i < commandLine.size() && commandLine[i] != '\0'; ++i) {
            const char c = commandLine[i];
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
        arguments.push_back(std::move(argument));
    }
}
