#include "demo_history.h"

#include <array>

#include "turn_queries.h"

namespace {

// Province states as they are stored (and coloured on screen).
constexpr std::uint8_t Rival = 0;
constexpr std::uint8_t Held = 1;
constexpr std::uint8_t Neutral = 2;
constexpr std::uint8_t Contested = 3;

constexpr int FirstUnrecordedYear = 1608;

// A small deterministic generator, so every build writes the same bytes.
struct Random {
    std::uint32_t state = 20240611;
    std::uint32_t Next(std::uint32_t bound) {
        state = state * 1664525U + 1013904223U;
        return (state >> 8) % bound;
    }
};

// Each province's yield in thousands of koku, made up but of the right size.
std::uint16_t ProvinceYield(std::size_t province) {
    return static_cast<std::uint16_t>(90 + (province * 37) % 310);
}

struct Campaign {
    std::array<std::uint8_t, ProvinceCount> states{};
    Random random;

    Campaign() {
        for (std::size_t p = 0; p < ProvinceCount; ++p) {
            states[p] = random.Next(3) == 0 ? Neutral : Rival;
        }
        states[17] = Held;  // the home provinces, in the middle of the country
        states[18] = Held;
    }

    // Provinces are numbered roughly along the country, so near numbers are near provinces.
    bool BordersHolding(std::size_t province) const {
        for (std::size_t q = province > 2 ? province - 2 : 0; q <= province + 2; ++q) {
            if (q < ProvinceCount && states[q] == Held) return true;
        }
        return false;
    }

    std::size_t Pick(bool (Campaign::*fits)(std::size_t) const) {
        std::vector<std::size_t> candidates;
        for (std::size_t p = 0; p < ProvinceCount; ++p) {
            if ((this->*fits)(p)) candidates.push_back(p);
        }
        return candidates.empty() ? ProvinceCount : candidates[random.Next(candidates.size())];
    }
    bool IsFrontier(std::size_t p) const {
        return states[p] != Held && states[p] != Contested && BordersHolding(p);
    }
    bool IsHeld(std::size_t p) const { return states[p] == Held; }
    bool IsElsewhere(std::size_t p) const { return !IsHeld(p) && states[p] != Contested; }

    void PlaySeason() {
        // Last season's battles are decided, mostly in the player's favour.
        for (std::uint8_t& state : states) {
            if (state == Contested) state = random.Next(4) == 0 ? Rival : Held;
        }
        // About every other season the player marches on a neighbour.
        if (random.Next(2) == 0) {
            const std::size_t target = Pick(&Campaign::IsFrontier);
            if (target < ProvinceCount) states[target] = Contested;
        }
        // Now and then a rival takes a province back.
        if (HeldCount() > 2 && random.Next(10) == 0) states[Pick(&Campaign::IsHeld)] = Rival;
        // Elsewhere the map shifts a little.
        const std::size_t other = Pick(&Campaign::IsElsewhere);
        if (other < ProvinceCount) states[other] = random.Next(4) == 0 ? Neutral : Rival;
    }

    std::uint16_t Kokudaka() const {
        unsigned total = 0;
        for (std::size_t p = 0; p < ProvinceCount; ++p) {
            if (states[p] == Held) total += ProvinceYield(p);
        }
        return static_cast<std::uint16_t>(total);
    }

    std::size_t HeldCount() const {
        std::size_t held = 0;
        for (const std::uint8_t state : states) held += state == Held;
        return held;
    }
};

void PutWord(std::vector<std::uint8_t>& file, std::size_t offset, std::uint16_t value) {
    file[offset] = static_cast<std::uint8_t>(value & 0xFF);
    file[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

std::vector<std::uint8_t> MakeDemoHistory() {
    std::vector<std::uint8_t> file(TurnRecordFileBytes, 0);
    constexpr std::size_t KokudakaOffset = UnshownTurnWordsBytes;
    constexpr std::size_t RankOffset = KokudakaOffset + KokudakaTableBytes;
    constexpr std::size_t StateOffset = RankOffset + RankTableBytes;
    Campaign campaign;
    for (std::uint16_t year = FirstYear; year < FirstUnrecordedYear; ++year) {
        for (std::uint8_t season = 0; season < 4; ++season) {
            const std::size_t turn = TurnIndex(year, season);
            if (turn > 0) campaign.PlaySeason();
            PutWord(file, 2 * turn, static_cast<std::uint16_t>(campaign.HeldCount() * 1200));
            PutWord(file, KokudakaOffset + 2 * turn, campaign.Kokudaka());
            const std::size_t held = campaign.HeldCount();
            file[RankOffset + turn] = static_cast<std::uint8_t>(held >= 40 ? 1 : 41 - held);
            for (std::size_t p = 0; p < ProvinceCount; ++p) {
                const std::size_t row = StateOffset + (year - FirstYear) * ProvinceCount + p;
                file[row] =
                    static_cast<std::uint8_t>(file[row] | (campaign.states[p] << (2 * season)));
            }
        }
    }
    return file;
}
