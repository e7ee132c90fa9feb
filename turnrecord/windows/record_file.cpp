/*
 * Opens, reads and closes record files through the Windows API, turning its failures into the
 * program's own errors. A handle from OpenRecordFile goes through any number of ReadRecordBlock
 * calls, which continue from the file position, and then to one of the two closing functions. A
 * failed read leaves the handle open, so the caller still has to give it up.
 */
#include <windows.h>

#include <string>

#include "io_error.h"
#include "record_file.h"

namespace {

// Paths travel through the program as UTF-8 and are opened with the wide API, so names
// outside the ANSI code page work.
std::wstring WidePath(const char* path) {
    // The length -1 makes the count include the terminating null: "a.bin" gives 6, and the resize
    // below cuts the string back to 5.
    const int length = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    if (length <= 0) RaiseInOutError(InvalidFilename);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

HANDLE AsHandle(RecordFileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

}  // namespace

RecordFileHandle OpenRecordFile(const char* path) {
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null. GetLastError has to be read
    // before another API call can replace it.
    if (file == INVALID_HANDLE_VALUE) RaiseSystemError(static_cast<int>(GetLastError()));
    return reinterpret_cast<RecordFileHandle>(file);
}

void ReadRecordBlock(RecordFileHandle file, std::uint8_t* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        DWORD got = 0;
        if (!ReadFile(AsHandle(file), into + done, static_cast<DWORD>(size - done), &got,
                      nullptr)) {
            RaiseSystemError(static_cast<int>(GetLastError()));
        }
        // A successful read of zero bytes means the end of the file; without this check a short
        // file would loop forever.
        if (got == 0) RaiseInOutError(ReadPastEndOfFile);
        done += got;
    }
}

void CloseRecordFile(RecordFileHandle file) {
    if (!CloseHandle(AsHandle(file))) RaiseSystemError(static_cast<int>(GetLastError()));
}

// Ignores a failing close, so it raises nothing over an error already being dealt with.
void AbandonRecordFile(RecordFileHandle file) {
    CloseHandle(AsHandle(file));
}
