/*
 * Runs shell commands in a temporary folder and hands back their exit code and output. The child
 * sends its output to two files named after its process id, and waiting for it reads them back.
 * Processes keep a reference to the workspace, so it must outlive them. The destructor stops and
 * reaps a child that nobody waited for.
 */
#include "program/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace quorvale {

Workspace::Workspace() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "quorvale-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("No temporary folder can be made.");
    }
    folder = pattern;
}

Workspace::~Workspace() {
    std::filesystem::remove_all(folder);
}

std::string Workspace::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return content.str();
}

void Workspace::write(const std::string& name, const std::string& content) const {
    std::ofstream(folder / name, std::ios::binary) << content;
}

Process::Process(const Workspace& workspace, const std::string& command) : workspace(workspace) {
    // Both execs keep the shell's process id, so $$ in the file names equals the id that fork
    // gives the parent, and a signal reaches the command itself.
    const std::string script = "cd '" + workspace.folder.string() +
                               "' && PATH='" QUORVALE_PROGRAM_FOLDER "':$PATH && " +
                               "exec >.$$.out 2>.$$.err && exec " + command;
    id = fork();
    if (id == 0) {
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
}

Process::~Process() {
    if (id > 0) {
        terminate();
    }
}

Outcome Process::wait() {
    int status = 0;
    waitpid(id, &status, 0);
    // Setting the id to 0 keeps the destructor from signalling and waiting a second time.
    const std::string stem = "." + std::to_string(std::exchange(id, 0));
    // A child ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, workspace.read(stem + ".out"), workspace.read(stem + ".err")};
}

Outcome Process::terminate() {
    kill(id, SIGTERM);
    return wait();
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

} // namespace quorvale
