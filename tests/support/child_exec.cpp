/*
 * Resets signal actions and the locale, then replaces the process with execv, which does no PATH
 * search.
 */
#include "child_exec.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

void ExecInCleanLocale(const std::vector<std::string>& argv, const Environment& env) {
    // An ignored signal stays ignored across exec, and RunProcess ignores SIGPIPE before it forks.
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE}) signal(s, SIG_DFL);
    unsetenv("LANG");
    unsetenv("LC_CTYPE");
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}
