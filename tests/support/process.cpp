/*
 * Runs a program to its end and returns what it wrote and how it ended. RunProcess makes three
 * pipes and forks; the child arranges its streams in ChildSetup and execs, while the parent closes
 * the child's pipe ends and lets Pump move the data. The wait comes last, after a stalled child
 * has been killed.
 */
#include "process.h"

#include "child_exec.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

void ChildSetup(const ProcessOptions& options, int inRead, int outWrite, int errWrite) {
    dup2(inRead, STDIN_FILENO);
    if (options.closeInput) close(STDIN_FILENO);
    dup2(errWrite, STDERR_FILENO);
    switch (options.stdoutTarget) {
        case StdoutTarget::Capture:
            dup2(outWrite, STDOUT_FILENO);
            break;
        case StdoutTarget::DevFull: {
            const int full = open("/dev/full", O_WRONLY);
            // 126 keeps a failed setup apart from 127, a failed exec.
            if (full < 0 || dup2(full, STDOUT_FILENO) < 0) _exit(126);
            break;
        }
        case StdoutTarget::Closed:
            close(STDOUT_FILENO);
            break;
        case StdoutTarget::BrokenPipe: {
            int broken[2];
            if (pipe(broken) != 0) _exit(126);
            // With no reader left, a write to stdout raises SIGPIPE, whose default action
            // ExecInCleanLocale restores.
            close(broken[0]);
            dup2(broken[1], STDOUT_FILENO);
            close(broken[1]);
            break;
        }
    }
}

// Reads both pipes to their ends while writing the input, so no side can block the other.
// False when the program went quiet for 10 s with its output still open: it hangs.
bool Pump(int inWrite, const std::string& input, int outRead, int errRead, ProcessResult& result) {
    std::size_t written = 0;
    if (input.empty()) {
        close(inWrite);
        inWrite = -1;
    }
    bool outOpen = true;
    bool errOpen = true;
    while (outOpen || errOpen) {
        // poll passes over negative descriptors, so a finished stream keeps its slot and the
        // indexes below stay fixed.
        pollfd fds[3] = {{outOpen ? outRead : -1, POLLIN, 0},
                         {errOpen ? errRead : -1, POLLIN, 0},
                         {inWrite, POLLOUT, 0}};
        if (poll(fds, 3, 10000) <= 0) {
            if (inWrite >= 0) close(inWrite);
            return false;
        }
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            // A hang-up without data counts too: read then returns 0, which marks the stream as
            // ended.
            if (fds[i].revents == 0) continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                (i == 0 ? outOpen : errOpen) = false;
            } else {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
            }
        }
        if (inWrite >= 0 && fds[2].revents != 0) {
            const ssize_t put = write(inWrite, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<std::size_t>(put);
            // A failed write, as when the program no longer reads its input, drops the rest; a
            // partial one goes on from `written` in the next round.
            if (put <= 0 || written == input.size()) {
                close(inWrite);
                inWrite = -1;
            }
        }
    }
    if (inWrite >= 0) close(inWrite);
    return true;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    // Otherwise writing to a child that has closed its input would end the test program itself,
    // instead of failing in Pump. The setting stays in force after the call.
    signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ChildSetup(options, in[0], out[1], err[1]);
        // A child still holding in[1] would never see its own input end.
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        ExecInCleanLocale(argv, options.env);
    }
    close(in[0]);
    // While the parent held these write ends, its reads would never reach end of file.
    close(out[1]);
    close(err[1]);
    ProcessResult result;
    // A program that hangs is ended, so the test fails instead of waiting for ever.
    if (!Pump(in[1], options.input, out[0], err[0], result)) kill(pid, SIGKILL);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}
