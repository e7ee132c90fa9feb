/*
 * Folds each recorded turn into a 32-bit number and writes the numbers as fixed-width hex. Each
 * turn starts afresh from the basis, so turns played later leave the earlier digests as they were.
 */
#include "campaign_identity.h"

namespace {

// FNV-1a, 32 bits: the offset basis and the prime.
constexpr std::uint32_t FnvBasis = 0x811C9DC5U;
constexpr std::uint32_t FnvPrime = 0x01000193U;

std::uint32_t Mix(std::uint32_t hash, std::uint8_t byte) {
    // The product wraps at 32 bits, as the hash requires.
    return (hash ^ byte) * FnvPrime;
}

}  // namespace

std::vector<std::uint32_t> TurnDigests(const CampaignAnalysis& analysis) {
    std::vector<std::uint32_t> digests;
    for (std::uint16_t turn = 1; turn <= analysis.RecordedTurns(); ++turn) {
        const unsigned kokudaka = analysis.KokudakaAt(turn);
        std::uint32_t hash = FnvBasis;
        hash = Mix(hash, static_cast<std::uint8_t>(kokudaka & 0xFF));
        hash = Mix(hash, static_cast<std::uint8_t>(kokudaka >> 8));
        hash = Mix(hash, static_cast<std::uint8_t>(analysis.RankAt(turn)));
        for (const std::uint8_t color : analysis.ColorsAt(turn)) hash = Mix(hash, color);
        digests.push_back(hash);
    }
    return digests;
}

std::string TurnDigestsText(const CampaignAnalysis& analysis) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint32_t digest : TurnDigests(analysis)) {
        // Leading zeros are kept, 0x1F giving 0000001f, so turn n begins at character 8 * (n - 1).
        for (int shift = 28; shift >= 0; shift -= 4) text += Hex[(digest >> shift) & 0xF];
    }
    return text;
}
