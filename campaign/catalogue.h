// The program's own texts, from one catalogue per language (po/ja.po, po/en.po, gettext's
// format), compiled into the program: nothing is read at run time, so the console program,
// the Windows executable and the page carry the same texts. A message is named by its id; an
// id that is in no catalogue does not compile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "catalogue_ids.h"
#include "words.h"

class MessageId {
  public:
    // NOLINTNEXTLINE(google-explicit-constructor): ids are written as their literals.
    consteval MessageId(const char* id) : index_(Find(id)) {}
    std::size_t Index() const { return index_; }

  private:
    static consteval std::size_t Find(std::string_view id) {
        const auto* found = std::lower_bound(std::begin(CatalogueIds), std::end(CatalogueIds), id);
        if (found == std::end(CatalogueIds) || *found != id) {
            throw "no message with this id in the catalogues";
        }
        return static_cast<std::size_t>(found - std::begin(CatalogueIds));
    }
    std::size_t index_;
};

// A placeholder's value: `{name}` in the message becomes `value` in each language.
struct Argument {
    std::string_view name;
    Words value;
};

// The message in both languages, its placeholders filled.
Words Say(MessageId id, std::initializer_list<Argument> arguments = {});
Words Say(MessageId id, std::span<const Argument> arguments);

// What stands for placeholder `name` where its value comes only once the text is converted to
// the output's charset (a word the user typed, in the locale's own bytes): put in as an
// argument's value, it stays through Say and the conversion, and FillPlaceholder puts the value.
Words PlaceholderMark(std::string_view name);
// `text` with placeholder `name`'s mark replaced by `value`.
std::string FillPlaceholder(std::string_view text, std::string_view name, std::string_view value);

// The form of the message for `count` (English: one, or other), its {n} the count and its
// other placeholders filled.
Words SayCount(MessageId id, unsigned long long count,
               std::initializer_list<Argument> arguments = {});
