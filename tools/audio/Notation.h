#pragma once

// The notation of one voice: a row of steps such as "| C4 - E4+G4! . | % |", read into the notes that it strikes.
// Times are steps from the start of the row. docs/assets.md describes the signs.

#include "Score.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace quorvale {

enum class Stress { Soft, Plain, Accented };

// A note or a chord.
struct Strike {
    double start = 0;
    double length = 0;
    std::vector<int> keys;
    int glide = 0;
    Stress stress = Stress::Plain;
    int lineNumber = 0;
};

// The chords and drums to which a score has given names.
using NamedKeys = std::map<std::string, std::vector<int>>;

// Reads "F#4", "C4+E4+G4" or a name. Like everything here, throws std::invalid_argument at what it cannot read.
std::vector<int> readKeys(const std::string& text, const NamedKeys& names);

class Row {
public:
    // Carries on where the last line stopped. A line that opens with "|" must hold whole bars.
    void append(std::span<const std::string> words, const NamedKeys& names, int stepsPerBar, int lineNumber);

    [[nodiscard]] const std::vector<Strike>& strikes() const { return struck; }
    [[nodiscard]] int steps() const { return stepCount; }

private:
    void appendBar(std::vector<std::string> bar, const NamedKeys& names, int stepsPerBar);
    void appendStep(const std::string& step, const NamedKeys& names);

    std::vector<Strike> struck;
    std::vector<std::string> lastBar;
    int stepCount = 0;
    int currentLine = 0;
    bool sounding = false;
};

std::vector<std::string> splitAt(const std::string& text, char separator);

} // namespace quorvale
