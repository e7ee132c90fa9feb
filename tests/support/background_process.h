// A program running beside a test (a display server, a terminal emulator) for as long as the
// object lives; ended with SIGTERM, then SIGKILL, when it goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "child_exec.h"

class BackgroundProcess {
  public:
    BackgroundProcess(const std::vector<std::string>& argv, const Environment& env = {});
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // True while it has not ended.
    bool Running();

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
