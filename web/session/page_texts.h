// The page's own texts, where the console program would speak of its command line or of
// Enter: how to give the page a file, and what to do after Esc. Defined in Shift-JIS like
// the program's texts and converted once, to the page terminal's UTF-8.
#pragma once

#include <string>

struct PageTexts {
    std::string dropInstruction;  // in Japanese, then in English
    std::string dropInstructionEnglish;
    std::string demoHint;
    std::string chooseAnother;
    std::string chooseAnotherEnglish;
};

// The texts in UTF-8.
PageTexts MakePageTexts();
