// Programs the tests borrow from the system (tmux, terminal emulators, an X server, xdotool,
// binutils, python3, ncurses' infocmp), found on PATH. A test whose tool is missing is
// skipped with the tool's name; where TURNVIEW_REQUIRE_TOOLS is set, as the project's test
// command sets it, it fails instead, so a run can never pass by skipping.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// The tool's absolute path on PATH; the bare name where it is not there.
std::string ToolPath(const std::string& name);
// The names of those not on PATH, separated by spaces; empty when all are there.
std::string MissingTools(std::initializer_list<const char*> names);
bool ToolsRequired();

// First thing in a test (or its SetUp) that runs the named tools.
#define NEED_TOOLS(...)                                                                          \
    if (const std::string missing_tools = MissingTools({__VA_ARGS__}); !missing_tools.empty()) { \
        if (ToolsRequired())                                                                     \
            FAIL() << "not on PATH: " << missing_tools << " (TURNVIEW_REQUIRE_TOOLS is set)";    \
        GTEST_SKIP() << "not on PATH: " << missing_tools;                                        \
    }
