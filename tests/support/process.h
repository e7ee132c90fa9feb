// Runs a program as a child process with given input and environment, and collects what it
// wrote and how it ended.
#pragma once

#include <string>
#include <vector>

#include "child_exec.h"

// BrokenPipe: a pipe whose reading end is closed before the program starts.
enum class StdoutTarget { Capture, DevFull, Closed, BrokenPipe };

struct ProcessOptions {
    std::string input;        // fed to standard input
    bool closeInput = false;  // standard input closed instead
    Environment env;          // set on top of a clean UTF-8 locale
    StdoutTarget stdoutTarget = StdoutTarget::Capture;
};

struct ProcessResult {
    std::string out;
    std::string err;
    int exitStatus = -1;  // -1 when it died of a signal
    int signal = 0;
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});
