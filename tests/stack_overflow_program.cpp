// A program that takes the terminal as the viewer does (raw input, a colour drawn) and then
// overflows its stack, as a runaway recursion would: the terminal must still come back.
#include <climits>

#include "console_input.h"
#include "screen_output.h"

namespace {

volatile unsigned Bottom = UINT_MAX;

[[gnu::noinline]] unsigned Recurse(unsigned depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == Bottom) return 0;
    return Recurse(depth + 1) + static_cast<unsigned char>(frame[0]);
}

}  // namespace

int main() {
    PrepareScreenOutput();
    const auto input = OpenConsoleInput();
    WriteScreen("\x1B[97mready\r\n");
    return static_cast<int>(Recurse(0));
}
