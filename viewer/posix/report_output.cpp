#include <unistd.h>

#include <cerrno>
#include <cstring>
#if __has_include(<link.h>)
#include <link.h>
#endif

#include "failure_report.h"
#include "report_output.h"

void WriteReport(std::string_view report) {
    while (!report.empty()) {
        const ssize_t written = write(STDERR_FILENO, report.data(), report.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        report.remove_prefix(static_cast<std::size_t>(written));
    }
}

#if __has_include(<link.h>)
namespace {

// The note the linker's --build-id writes: name "GNU", type 3, the id as its description.
constexpr ElfW(Word) GnuBuildIdNote = 3;

int FindBuildId(dl_phdr_info* info, std::size_t, void* found) {
    auto& id = *static_cast<std::string*>(found);
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
        const unsigned char* end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, at, sizeof note);
            const unsigned char* name = at + sizeof note;
            const unsigned char* description = name + ((note.n_namesz + 3) & ~3U);
            at = description + ((note.n_descsz + 3) & ~3U);
            if (at > end) break;
            if (note.n_type != GnuBuildIdNote || note.n_namesz != 4 ||
                std::memcmp(name, "GNU", 4) != 0) {
                continue;
            }
            constexpr char Hex[] = "0123456789abcdef";
            for (ElfW(Word) b = 0; b < note.n_descsz; ++b) {
                id += Hex[description[b] >> 4];
                id += Hex[description[b] & 0xF];
            }
            return 1;
        }
    }
    // Only the executable, which comes first.
    return 1;
}

}  // namespace

std::string ProgramBuildId() {
    std::string id;
    dl_iterate_phdr(FindBuildId, &id);
    return id;
}
#else
// macOS keeps a UUID instead, which dsymutil's debug files are found by.
std::string ProgramBuildId() {
    return {};
}
#endif

// A terminal stays open after the program; there is nothing to wait for.
void KeepReportVisible() {}
