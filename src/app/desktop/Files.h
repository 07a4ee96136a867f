#pragma once

// Whole files in and out. Every failure is a std::runtime_error whose message begins with the path.

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvale {

// Refuses a file with nothing but white space in it, and one that is far larger than any document or report.
std::string readFile(const std::string& path);

// A file that is written under a temporary name and then renamed, so that nobody ever finds half of it and a failure
// leaves an earlier one as it was.
class OutputFile {
public:
    // Makes sure that the path can be written, and leaves no trace of the attempt.
    explicit OutputFile(std::string givenPath);

    void write(std::string_view content) const;

private:
    std::filesystem::path writeTemporary(std::string_view content) const;

    std::string path;
    std::filesystem::path target; // the path with its links followed
};

} // namespace quorvale
