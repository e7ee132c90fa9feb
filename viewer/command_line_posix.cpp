/*
 * Returns argv[1] when argc says it exists, otherwise null.
 */
#include "command_line.h"

const char* FirstArgument(int argc, char** argv) {
    return argc > 1 ? argv[1] : nullptr;
}
