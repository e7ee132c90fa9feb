// Finding provinces by what a player types: a name in Japanese, or in English with or without
// long-vowel marks (Tōtōmi, Totomi), hyphens, spaces and case (kita-omi, Kita Omi, KITAOMI).
// A word that names a part of several provinces finds them all: "Omi" the two halves of Ōmi,
// "Awa" both Awa, 越 Echizen, Etchū and Echigo. A region's whole name finds its provinces:
// 畿内 or Kinai the five home provinces, "Tokaido" or "Tōkaidō" the Tōkaidō's.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The provinces `typed` (UTF-8) names, in order: those whose name, or a word of it, it is
// exactly; else those a name or word of which begins with it (in Japanese, contains it). None
// for an empty text or one that names nothing.
std::vector<std::uint8_t> FindProvinces(std::string_view typed);
