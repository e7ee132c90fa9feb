// Writes the page's own texts (page.*, and map.* that the page shows too) from the catalogues
// as JSON in UTF-8, an id each with its Japanese and its English ({"page.demo": ["デモ",
// "Demo"], ...}), for the page's build to write into its markup and cut its font from. Run by
// the page's build.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "catalogue_entries.h"
#include "catalogue_ids.h"
#include "page_json.h"
#include "text_encoding.h"

int main() {
    std::string json = "{";
    for (std::size_t i = 0; i < std::size(CatalogueIds); ++i) {
        if (!CatalogueIds[i].starts_with("page.") && !CatalogueIds[i].starts_with("map.")) continue;
        const std::optional<std::string> japanese =
            EncodeText(CatalogueEntries[i].japanese, OutputCharset::Utf8);
        if (!japanese) throw std::runtime_error("no Shift-JIS to UTF-8 conversion");
        if (json.size() > 1) json += ",\n";
        AppendString(json, CatalogueIds[i]);
        json += ":[";
        AppendString(json, *japanese);
        json += ',';
        AppendString(json, CatalogueEntries[i].englishOne);
        json += ']';
    }
    json += "}\n";
    std::fputs(json.c_str(), stdout);
}
