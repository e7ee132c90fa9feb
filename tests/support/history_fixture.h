// Turn-history files made in a test: a zeroed image with chosen values put in place, written
// to a temporary directory that disappears with the fixture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "turn_record.h"

struct HistoryImage {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(TurnRecordFileBytes, 0);

    void SetKokudaka(std::size_t turnIndex, std::uint16_t value);
    void SetRank(std::size_t turnIndex, std::uint8_t value);
    void SetState(std::uint16_t year, std::uint8_t season, std::uint8_t province,
                  std::uint8_t state);
    // Ranks 1 for the first `turns` turns, 0 after: that many recorded turns.
    void RecordTurns(std::size_t turns);
    // The record the loader would make of these bytes.
    TurnRecord Decoded() const;
};

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Writes `bytes` to `name` inside the directory and returns the file's path.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

  private:
    std::string path_;
};
