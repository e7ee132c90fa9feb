/*
 * Forks a program into a process group of its own, with its standard streams on /dev/null, and
 * ends that group in the destructor. Running() reaps the child once waitpid reports it and
 * remembers this in ended_, so later calls never wait on a pid that is gone.
 */
#include "background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const Environment& env) {
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        // Its own process group, so a terminal's children end with it.
        setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        ExecInCleanLocale(argv, env);
    }
}

bool BackgroundProcess::Running() {
    if (!ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_) ended_ = true;
    return !ended_;
}

BackgroundProcess::~BackgroundProcess() {
    if (!Running()) return;
    // The negative pid signals the whole group; the plain one reaches a child that has not run
    // setpgid yet.
    kill(-pid_, SIGTERM);
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100 && Running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (Running()) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}
