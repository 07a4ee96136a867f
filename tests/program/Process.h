#pragma once

// Runs shell commands in a folder that exists for one test.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace quorvale {

class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    // Empty for a file that does not exist.
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& content) const;

    std::filesystem::path folder;
};

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// The command finds the program under test as "quorvale". One that is still running at the end is terminated.
class Process {
public:
    Process(const Workspace& workspace, const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    Outcome wait();
    Outcome terminate();

private:
    const Workspace& workspace;
    pid_t id;
};

// False if it has not come true after half a minute.
bool eventually(const std::function<bool()>& condition);

} // namespace quorvale
