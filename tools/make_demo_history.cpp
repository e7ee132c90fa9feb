// make_demo_history: writes the bundled demo TURN.BIN.
#include <cstdio>
#include <vector>

#include "demo_history.h"

// Builds the whole history in memory before opening the output, and exits with 2 for wrong usage
// or 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_history OUTPUT\n");
        return 2;
    }
    const std::vector<std::uint8_t> file = MakeDemoHistory();
    std::FILE* out = std::fopen(argv[1], "wb");
    // The close is checked too, because buffered bytes may only fail to be written then.
    if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
