// The page's own texts, where the console program would speak of its command line or of
// Enter: how to give the page a file, and what to do after Esc. From the catalogues, converted
// once to the page terminal's UTF-8, in both languages.
#pragma once

#include <string>

#include "words.h"

struct PageTexts {
    Words dropInstruction;  // each language's on two lines
    Words demoHint;
    Words chooseAnother;
};

// The texts in UTF-8.
PageTexts MakePageTexts();
