// keycodes: shows, for each key pressed, the bytes the terminal sent and the codes the
// viewer's key reader makes of them, until Esc. For checking a terminal that behaves oddly.
#include <cstdio>
#include <exception>
#include <string>

#include "console_input.h"
#include "io_error.h"
#include "key_reader.h"
#include "screen_output.h"

namespace {

void Print(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
    try {
        // The same terminal handling as the viewer's: given back on every way out.
        PrepareScreenOutput();
        const auto input = OpenConsoleInput();
        // Said once the keys can be read.
        Print("Press keys to see their bytes and codes; Esc quits.\r\n");
        input->OnBytes([](std::span<const std::uint8_t> bytes) {
            std::string line = "bytes:";
            char hex[8];
            for (const std::uint8_t byte : bytes) {
                std::snprintf(hex, sizeof hex, " %02X", byte);
                line += hex;
            }
            Print(line + "\r\n");
        });
        KeyReader reader(input->Events());
        bool previousWasZero = false;
        while (const std::optional<std::uint8_t> code = reader.ReadKey()) {
            Print("  code: " + std::to_string(*code) + "\r\n");
            if (*code == 27 && !previousWasZero) return 0;
            previousWasZero = *code == 0;
        }
    } catch (const InOutError& error) {
        std::fprintf(stderr, "keycodes: input failed (error %d)\n", error.code);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "keycodes: %s\n", error.what());
        return 1;
    }
    return 0;
}
