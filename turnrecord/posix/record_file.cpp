#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "io_error.h"
#include "record_file.h"

namespace {

// ENOENT covers both a missing file and a missing directory on the way to it; the report
// tells them apart, so look at the directory part of the path.
bool DirectoryOfPathExists(const char* path) {
    std::string directory(path);
    const std::size_t slash = directory.find_last_of('/');
    if (slash == std::string::npos) return true;
    directory.resize(slash == 0 ? 1 : slash);
    struct stat info {};
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void RaiseOpenFailure(const char* path, int systemError) {
    if (systemError == ENOENT && !DirectoryOfPathExists(path)) RaiseInOutError(InvalidFilename);
    RaiseSystemError(systemError);
}

}  // namespace

RecordFileHandle OpenRecordFile(const char* path) {
    int fd;
    do {
        fd = open(path, O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) RaiseOpenFailure(path, errno);
    // A directory opens read-only on POSIX; reading it would fail late and with another number.
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int systemError = S_ISDIR(info.st_mode) ? EISDIR : errno;
        close(fd);
        RaiseSystemError(systemError);
    }
    return fd;
}

void ReadRecordBlock(RecordFileHandle file, std::uint8_t* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(static_cast<int>(file), into + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) RaiseSystemError(errno);
        if (got == 0) RaiseInOutError(ReadPastEndOfFile);
        done += static_cast<std::size_t>(got);
    }
}

void CloseRecordFile(RecordFileHandle file) {
    // After a failed close the descriptor is gone on every POSIX system we run on; retrying
    // could close someone else's, so EINTR is simply the end of it.
    if (close(static_cast<int>(file)) != 0 && errno != EINTR) RaiseSystemError(errno);
}

void AbandonRecordFile(RecordFileHandle file) {
    close(static_cast<int>(file));
}
