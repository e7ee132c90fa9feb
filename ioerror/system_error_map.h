// Maps the operating system's error numbers to the failure report's table.
#pragma once

// The table's number for `systemError`, or 0 when the table has no entry for it.
int InOutCodeForSystemError(int systemError);
