// A text in both of the program's languages: each view writes the one its reader chose.
#pragma once

#include <string>

struct Words {
    std::string japanese;  // Shift-JIS
    std::string english;   // UTF-8
    bool operator==(const Words&) const = default;
};

// The same characters in both languages: a number, a sign, a name written alike.
inline Words Same(std::string text) {
    return {text, text};
}

// A count or a figure in decimal, alike in both languages.
inline Words NumberWords(long long value) {
    return Same(std::to_string(value));
}
