/*
 * Drives an interactive bash inside a tmux server of its own by running a separate tmux command
 * for each key press, screen capture or shutdown. The socket name is all that ties these commands
 * to the same server. Waiting means capturing the screen again and again until a condition holds.
 */
#include "shell_in_tmux.h"

#include "outside_tools.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

// The process id in the socket name keeps test programs that run at the same time on separate
// servers.
ShellInTmux::ShellInTmux() : socket_("turnview-test-" + std::to_string(getpid())) {
    Tmux({"new-session", "-d", "-x", "80", "-y", "25",
          "env PS1='shell> ' bash --norc --noprofile -i"});
}

ShellInTmux::~ShellInTmux() {
    Tmux({"kill-server"});
}

void ShellInTmux::Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> arguments = {"send-keys"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tmux(arguments);
}

std::string ShellInTmux::Screen() {
    return Tmux({"capture-pane", "-p"}).out;
}

std::string ShellInTmux::ScreenWithColours() {
    return Tmux({"capture-pane", "-p", "-e"}).out;
}

// Polls the screen until `done` holds; false after 30 s, a guard against a hang generous enough
// for a machine busy with a whole test run.
bool ShellInTmux::WaitFor(const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done(Screen())) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ShellInTmux::WaitForText(const std::string& text) {
    return WaitFor(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
}

ProcessResult ShellInTmux::Tmux(const std::vector<std::string>& arguments) {
    // These are options of tmux itself, so they must stand before the subcommand; /dev/null as
    // configuration keeps a user's own settings out.
    std::vector<std::string> command = {ToolPath("tmux"), "-L", socket_, "-f", "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
