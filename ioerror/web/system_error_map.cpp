#include "system_error_map.h"

// A page reads no file and writes to no console of its own: no system error reaches it.
int InOutCodeForSystemError(int) {
    return 0;
}
