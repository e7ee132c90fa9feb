// The platform's side of loading: open a file read-only, read exact block sizes, close it.
// Every failure is raised as an InOutError, never returned.
#pragma once

#include <cstddef>
#include <cstdint>

using RecordFileHandle = std::intptr_t;

RecordFileHandle OpenRecordFile(const char* path);
// Delivers exactly `size` bytes or raises: a file that ends first is "Read past end of file".
void ReadRecordBlock(RecordFileHandle file, std::uint8_t* into, std::size_t size);
void CloseRecordFile(RecordFileHandle file);
// Closes a file whose loading already failed; the first failure is the one reported.
void AbandonRecordFile(RecordFileHandle file);
