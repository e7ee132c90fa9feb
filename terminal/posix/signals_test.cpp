#include "signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io_error.h"

namespace {

bool Open(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

// With room for the pipe but not for moving it above the standard descriptors, installing
// fails, and leaves no descriptor of the pipe open. Run in a child: the handlers are the
// process's own.
TEST(SignalHandlers, AFailedEventsPipeLeavesNoDescriptorOpen) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int fd = STDERR_FILENO + 1; fd < 64; ++fd) close(fd);
        const rlimit limit{STDERR_FILENO + 3, STDERR_FILENO + 3};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(10);
        try {
            InstallSignalHandlers();
            _exit(11);
        } catch (const InOutError&) {
        }
        _exit(Open(STDERR_FILENO + 1) || Open(STDERR_FILENO + 2) ? 12 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit, 11: no failure, 12: a descriptor leaked";
}

}  // namespace
