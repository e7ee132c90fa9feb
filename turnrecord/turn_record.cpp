#include "turn_record.h"

#include <algorithm>

#include "record_file.h"

namespace {

TurnRecord TheTurnRecord;

std::uint16_t WordAt(const std::uint8_t* bytes, std::size_t index) {
    return static_cast<std::uint16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

void DecodeWords(const std::uint8_t* bytes, std::array<std::uint16_t, MaxTurns>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = WordAt(bytes, i);
}

}  // namespace

const TurnRecord& LoadedTurnRecord() {
    return TheTurnRecord;
}

TurnRecord DecodeTurnRecord(const std::uint8_t (&image)[TurnRecordFileBytes]) {
    TurnRecord record;
    const std::uint8_t* block = image;
    DecodeWords(block, record.UnshownTurnWords);
    block += UnshownTurnWordsBytes;
    DecodeWords(block, record.KokudakaTable);
    block += KokudakaTableBytes;
    std::copy_n(block, RankTableBytes, record.RankTable.begin());
    block += RankTableBytes;
    std::copy_n(block, ProvinceStateTableBytes, record.ProvinceStateTable.begin());
    return record;
}

void LoadTurnRecord(const char* path) {
    std::uint8_t image[TurnRecordFileBytes] = {};
    const RecordFileHandle file = OpenRecordFile(path);
    try {
        std::size_t offset = 0;
        for (std::size_t size :
             {UnshownTurnWordsBytes, KokudakaTableBytes, RankTableBytes, ProvinceStateTableBytes}) {
            ReadRecordBlock(file, image + offset, size);
            offset += size;
        }
    } catch (...) {
        AbandonRecordFile(file);
        throw;
    }
    CloseRecordFile(file);
    TheTurnRecord = DecodeTurnRecord(image);
}
