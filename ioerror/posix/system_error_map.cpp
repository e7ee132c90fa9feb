/*
 * Turns an errno value into the failure report's number by a linear search of a small constant
 * table, in which several errno values may share one number.
 */
#include <cerrno>

#include "io_error.h"
#include "system_error_map.h"

namespace {

struct ErrnoMapping {
    int systemError;
    int code;
};

constexpr ErrnoMapping ErrnoTable[] = {
    {ENOENT, FileNotFound},     {ENOTDIR, InvalidFilename}, {ENAMETOOLONG, InvalidFilename},
    {EMFILE, TooManyOpenFiles}, {ENFILE, TooManyOpenFiles}, {EACCES, AccessDenied},
    {EPERM, AccessDenied},      {EISDIR, AccessDenied},     {EBADF, InvalidFileHandle},
    {ENOSPC, DiskFull},
};

}  // namespace

int InOutCodeForSystemError(int systemError) {
    for (const ErrnoMapping& mapping : ErrnoTable) {
        if (mapping.systemError == systemError) return mapping.code;
    }
    // Zero makes RaiseSystemError keep the errno value itself and mark it unknown.
    return 0;
}
