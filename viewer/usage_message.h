// A usage error as the program says it on standard error: "turnview: " and what was wrong,
// then where to look ("(see 'turnview --help')"), in the reader's language (both: the
// Japanese line, then the English one) and the output's charset. A word the user typed is
// shown as typed (ShownWord: controls as '?'), put in once the message is converted, since it
// is in the locale's bytes already.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "writing.h"

// A word of the user's for placeholder `name`, as ShownWord shows it.
struct UsageWord {
    std::string_view name;
    std::string shown;
};

class UsageMessage {
  public:
    // `pointToHelp`: "(see 'turnview --help')" after it, where the mistake is in the words typed
    // and not in what the file holds.
    UsageMessage(MessageId id, std::initializer_list<Argument> arguments = {},
                 std::vector<UsageWord> words = {}, bool pointToHelp = true);

    // What the program writes to standard error, each line "turnview: ...\n".
    std::string Written(const Writing& writing) const;
    // The English, without "turnview: " or the line's end.
    std::string English() const;

  private:
    Words text_;  // the words' placeholders still marked
    std::vector<UsageWord> words_;
};
