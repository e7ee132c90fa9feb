/*
 * Translates a Windows error number into one of the program's own codes by searching a fixed table
 * from the top, where several system errors may share one code.
 */
#include <windows.h>

#include "io_error.h"
#include "system_error_map.h"

namespace {

struct SystemErrorMapping {
    DWORD systemError;
    int code;
};

constexpr SystemErrorMapping SystemErrorTable[] = {
    {ERROR_FILE_NOT_FOUND, FileNotFound},
    {ERROR_PATH_NOT_FOUND, InvalidFilename},
    {ERROR_INVALID_NAME, InvalidFilename},
    {ERROR_FILENAME_EXCED_RANGE, InvalidFilename},
    {ERROR_TOO_MANY_OPEN_FILES, TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, AccessDenied},
    {ERROR_SHARING_VIOLATION, AccessDenied},
    {ERROR_LOCK_VIOLATION, AccessDenied},
    {ERROR_INVALID_HANDLE, InvalidFileHandle},
    {ERROR_INVALID_DRIVE, InvalidDrive},
    {ERROR_HANDLE_EOF, ReadPastEndOfFile},
    {ERROR_DISK_FULL, DiskFull},
    {ERROR_HANDLE_DISK_FULL, DiskFull},
};

}  // namespace

int InOutCodeForSystemError(int systemError) {
    for (const SystemErrorMapping& mapping : SystemErrorTable) {
        // DWORD is unsigned, so the cast keeps both sides of the comparison the same type.
        if (mapping.systemError == static_cast<DWORD>(systemError)) return mapping.code;
    }
    // ERROR_SUCCESS has no entry either, so it gives 0 just as an unlisted error does.
    return 0;
}
