/*
 * Gathers the file's blocks in a local buffer, then decodes them into the one record the program
 * shares.
 */
#include "record_loader.h"

#include "record_file.h"

namespace {

TurnRecord TheTurnRecord;

}  // namespace

const TurnRecord& LoadedTurnRecord() {
    return TheTurnRecord;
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
    // Outside the try, so a failing close is not followed by a second close of the same handle.
    CloseRecordFile(file);
    // Reached only after each read and the close succeeded; a failed load keeps the previous
    // record.
    TheTurnRecord = DecodeTurnRecord(image);
}
