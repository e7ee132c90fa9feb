/*
 * Writes chosen values into a turn-history image by byte offset, and keeps test files in a
 * temporary directory. After the unshown turn words the image holds two bytes of kokudaka per
 * turn, one byte of rank per turn, then the province states year by year. Indexes go straight into
 * the buffer, so they must be in range.
 */
#include "history_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

void HistoryImage::SetKokudaka(std::size_t turnIndex, std::uint16_t value) {
    // Low byte first: 0x1234 is stored as 34 12.
    const std::size_t offset = UnshownTurnWordsBytes + 2 * turnIndex;
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void HistoryImage::SetRank(std::size_t turnIndex, std::uint8_t value) {
    bytes[UnshownTurnWordsBytes + KokudakaTableBytes + turnIndex] = value;
}

void HistoryImage::SetState(std::uint16_t year, std::uint8_t season, std::uint8_t province,
                            std::uint8_t state) {
    const std::size_t offset = UnshownTurnWordsBytes + KokudakaTableBytes + RankTableBytes +
                               (year - FirstYear) * ProvinceCount + province;
    // A byte holds one province's year, two bits a season. Season 2 with state 3 shifts by 4 and
    // turns 0x00 into 0x30; a state above 3 would spill into the next season's bits.
    const int shift = 2 * season;
    bytes[offset] = static_cast<std::uint8_t>((bytes[offset] & ~(3 << shift)) | (state << shift));
}

void HistoryImage::RecordTurns(std::size_t turns) {
    // Overwrites the rank of every turn, so ranks of a test's own must be set after this call.
    for (std::size_t turn = 0; turn < MaxTurns; ++turn) SetRank(turn, turn < turns ? 1 : 0);
}

TurnRecord HistoryImage::Decoded() const {
    std::uint8_t image[TurnRecordFileBytes];
    std::copy(bytes.begin(), bytes.end(), image);
    return DecodeTurnRecord(image);
}

TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate =
            std::filesystem::temp_directory_path() / ("turnview-" + std::to_string(random()));
        // False means the name is already in use, and another one is drawn.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.generic_string();
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Gives the owner access again, in case a test took it away, so that the directory can be
    // emptied.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const std::string path = path_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}
