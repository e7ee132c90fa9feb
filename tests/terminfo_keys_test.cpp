// The key decoder against data nobody here wrote: the key capabilities of the terminfo
// database (ncurses-term), read with infocmp when the test runs. Each capability that names
// one key and its modifiers must give the codes the console reader gives for that key.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "console_keys.h"
#include "outside_tools.h"
#include "process.h"

namespace {

using Capabilities = std::map<std::string, std::string>;

// A terminfo string's escapes: \E, ^X, \\, \, and the rest of terminfo(5)'s list, octal too.
std::string Unescape(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '^' && i + 1 < text.size()) {
            const char next = text[++i];
            bytes += next == '?' ? '\x7F' : static_cast<char>(next & 0x1F);
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            if (next >= '0' && next <= '7') {
                int value = 0;
                for (int digits = 0;
                     digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits) {
                    value = value * 8 + (text[i++] - '0');
                }
                --i;
                bytes += static_cast<char>(value == 0 ? 0x80 : value);
            } else {
                static const std::map<char, char> Named = {
                    {'E', '\x1B'}, {'e', '\x1B'}, {'n', '\n'}, {'l', '\n'}, {'r', '\r'},
                    {'t', '\t'},   {'b', '\b'},   {'f', '\f'}, {'s', ' '},
                };
                const auto named = Named.find(next);
                bytes += named != Named.end() ? named->second : next;
            }
        } else {
            bytes += c;
        }
    }
    return bytes;
}

// The string capabilities of an entry, as `infocmp -1 -x` lists them.
Capabilities ReadEntry(const std::string& name) {
    const ProcessResult listed = RunProcess({ToolPath("infocmp"), "-1", "-x", name});
    Capabilities capabilities;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '\t') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.back() != ',') continue;
        capabilities[line.substr(1, equals - 1)] =
            Unescape(std::string_view(line).substr(equals + 1, line.size() - equals - 2));
    }
    return capabilities;
}

// Every key capability that names one key and its modifiers without doubt.
// "k", the key's name and the modifier parameter, if any. Built by appending: GCC 12 at -O3
// takes "literal" + std::string for an overlapping copy.
std::string CapabilityName(const char* key, int parameter = 0) {
    std::string name = "k";
    name += key;
    if (parameter != 0) name += std::to_string(parameter);
    return name;
}

std::map<std::string, KeyPress> KeyCapabilities() {
    std::map<std::string, KeyPress> keys = {
        {"kcuu1", {PcKey::Up, {}}},
        {"kcud1", {PcKey::Down, {}}},
        {"kcub1", {PcKey::Left, {}}},
        {"kcuf1", {PcKey::Right, {}}},
        {"khome", {PcKey::Home, {}}},
        {"kend", {PcKey::End, {}}},
        {"kich1", {PcKey::Insert, {}}},
        {"kdch1", {PcKey::Delete, {}}},
        {"kpp", {PcKey::PageUp, {}}},
        {"knp", {PcKey::PageDown, {}}},
        {"kcbt", {PcKey::Tab, {true, false, false}}},
    };
    const PcKey functionKeys[] = {PcKey::F1, PcKey::F2,  PcKey::F3,  PcKey::F4,
                                  PcKey::F5, PcKey::F6,  PcKey::F7,  PcKey::F8,
                                  PcKey::F9, PcKey::F10, PcKey::F11, PcKey::F12};
    for (int i = 0; i < 12; ++i) keys["kf" + std::to_string(i + 1)] = {functionKeys[i], {}};
    const std::pair<const char*, PcKey> modified[] = {
        {"UP", PcKey::Up},        {"DN", PcKey::Down},   {"LFT", PcKey::Left},
        {"RIT", PcKey::Right},    {"HOM", PcKey::Home},  {"END", PcKey::End},
        {"IC", PcKey::Insert},    {"DC", PcKey::Delete}, {"PRV", PcKey::PageUp},
        {"NXT", PcKey::PageDown},
    };
    for (const auto& [name, key] : modified) {
        // kLFT, kRIT, ... are the shifted keys, but kUP and kDN exist only with a number.
        if (std::string_view(name) != "UP" && std::string_view(name) != "DN") {
            keys[CapabilityName(name)] = {key, {true, false, false}};
        }
        for (int parameter = 2; parameter <= 8; ++parameter) {
            keys[CapabilityName(name, parameter)] = {key, ModifiersOfParameter(parameter)};
        }
    }
    return keys;
}

const char* const Terminals[] = {
    "xterm",           "xterm-256color", "rxvt-unicode-256color",
    "screen-256color", "tmux-256color",  "linux",
    "vt220",           "konsole",        "gnome",
    "vte-256color",    "alacritty",      "kitty",
    "st-256color",     "iterm2",         "putty",
    "mintty",          "ms-terminal",    "Eterm",
    "mlterm",          "terminology",    "hterm",
    "nsterm",
};

// Entries whose sequences are another key's, so no decoder can tell them apart: each is the
// terminal's own quirk, listed with the key it cannot be told from.
const std::set<std::pair<std::string, std::string>> Quirks = {
    {"nsterm", "kLFT3"},  // Terminal.app's Option+Left is ESC b, the bytes of Alt+B
    {"nsterm", "kRIT3"},  // and Option+Right is ESC f, those of Alt+F
};

TEST(TerminfoKeys, EveryNamedKeyGivesTheConsoleCodes) {
    NEED_TOOLS("infocmp");
    const std::map<std::string, KeyPress> keys = KeyCapabilities();
    int checked = 0;
    for (const char* terminal : Terminals) {
        const Capabilities capabilities = ReadEntry(terminal);
        ASSERT_FALSE(capabilities.empty()) << "no terminfo entry for " << terminal;
        for (const auto& [name, press] : keys) {
            const auto found = capabilities.find(name);
            if (found == capabilities.end()) continue;
            if (Quirks.count({terminal, name}) != 0) continue;
            ++checked;
            EXPECT_EQ(TerminalCodes(found->second), ConsoleCodes(press))
                << terminal << " " << name << " (" << Describe(press)
                << ") = " << testing::PrintToString(found->second);
        }
    }
    EXPECT_GT(checked, 500) << "the database lacks the key capabilities";
}

// Every entry of the database: a key capability that starts with ESC never gives a bare 27,
// the code of the Esc key, which the viewer takes for "quit".
TEST(TerminfoKeys, NoKeySequenceOfAnyTerminalGivesABareEsc) {
    NEED_TOOLS("infocmp", "toe");
    const ProcessResult listed = RunProcess({"/bin/sh", "-c", "toe -a | cut -f1 | sort -u"});
    std::istringstream names(listed.out);
    int entries = 0;
    for (std::string name; std::getline(names, name);) {
        if (name.empty()) continue;
        ++entries;
        for (const auto& [capability, bytes] : ReadEntry(name)) {
            if (capability[0] != 'k' || bytes.size() < 2 || bytes[0] != '\x1B' ||
                bytes[1] == '\x1B') {
                continue;
            }
            const std::vector<int> codes = TerminalCodes(bytes);
            for (std::size_t i = 0; i < codes.size(); ++i) {
                const bool bareEsc = codes[i] == 27 && (i == 0 || codes[i - 1] != 0);
                EXPECT_FALSE(bareEsc)
                    << name << " " << capability << " = " << testing::PrintToString(bytes);
            }
        }
    }
    EXPECT_GT(entries, 1000) << "the terminfo database is not all there";
}

}  // namespace
