#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "history_fixture.h"
#include "io_error.h"
#include "record_loader.h"

namespace {

TEST(LoadTurnRecord, ANameTooLongIsAnInvalidFilename) {
    TempDir dir;
    try {
        LoadTurnRecord((dir.Path() + "/" + std::string(300, 'x')).c_str());
        ADD_FAILURE() << "loaded";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.code, InvalidFilename);
    }
}

// Root reads every file, so the load runs in a child that has given root up, as the owner of
// a locked file finds another user does.
TEST(LoadTurnRecord, UnreadableFileIsAccessDenied) {
    TempDir dir;
    const std::string path =
        dir.Write("locked.bin", std::vector<std::uint8_t>(TurnRecordFileBytes));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(200);
        try {
            LoadTurnRecord(path.c_str());
            _exit(0);
        } catch (const InOutError& error) {
            _exit(error.code);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), AccessDenied);
}

}  // namespace
