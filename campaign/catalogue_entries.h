// The compiled catalogues' table, one entry a message id in the ids' order (catalogue_ids.h):
// the Japanese in Shift-JIS, the English's singular and plural forms in UTF-8, each
// placeholder {name} written as 0x01 name 0x02.
#pragma once

#include <string_view>

struct CatalogueEntry {
    std::string_view japanese;
    std::string_view englishOne;
    std::string_view englishOther;
};

extern const CatalogueEntry CatalogueEntries[];
