/*
 * Reads the signs of one voice into strikes whose times are counted in steps. A line is taken
 * apart into bars or loose steps, and both end in appendStep, which starts a strike, lengthens the
 * last one or falls silent. The row remembers its step count, its last bar and whether a note is
 * sounding from one call to the next, so lines must be appended in playing order, and a note can
 * be held across bars and lines.
 */
#include "Notation.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace quorvale {
namespace {

// Each letter stands at its distance in semitones from C.
constexpr std::string_view OCTAVE = "C D EF G A B";

// The size is tested before the characters, so an empty text ends in the exception.
int readKey(const std::string& text) {
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    const bool shaped = (text.size() == 2 || altered) && text.back() >= '0' && text.back() <= '8';
    if (!shaped || OCTAVE.find(text.front()) == std::string_view::npos) {
        throw std::invalid_argument("'" + text + "' is neither a note nor a name");
    }
    // Adding 1 to the octave puts C4 at 5 * 12 + 0 = 60, middle C. F stands at place 5 in OCTAVE,
    // so F#4 is 60 + 5 + 1 = 66, and Bb3 is 48 + 11 - 1 = 58.
    const int octave = text.back() - '0' + 1;
    const int natural = octave * static_cast<int>(OCTAVE.size()) + static_cast<int>(OCTAVE.find(text.front()));
    if (!altered) {
        return natural;
    }
    return text[1] == '#' ? natural + 1 : natural - 1;
}

Strike readStrike(std::string text, const NamedKeys& names) {
    Strike strike;
    // The stress sign has to go first, or it would be read as part of the last key.
    if (text.ends_with('!') || text.ends_with('?')) {
        strike.stress = text.ends_with('!') ? Stress::Accented : Stress::Soft;
        text.pop_back();
    }
    const std::size_t arrow = text.find('>');
    strike.keys = readKeys(text.substr(0, arrow), names);
    if (arrow != std::string::npos) {
        // The slide is measured from the first key and held once for the whole chord: "C4>E4"
        // gives 64 - 60 = 4, and "C4+E4>D4" gives 2.
        strike.glide = readKey(text.substr(arrow + 1)) - strike.keys.front();
    }
    if (std::abs(strike.glide) > Score::MAX_GLIDE) {
        throw std::invalid_argument("'" + text + "' slides more than two octaves");
    }
    return strike;
}

} // namespace

// There is at least one piece, even for an empty text, and separators side by side leave an empty
// piece between them: "a,,b" gives three.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::vector<int> readKeys(const std::string& text, const NamedKeys& names) {
    std::vector<int> keys;
    for (const std::string& piece : splitAt(text, '+')) {
        if (const auto named = names.find(piece); named != names.end()) {
            // A name can stand for several keys, and these are spliced in place, so a name and a
            // note can be mixed in one chord.
            keys.insert(keys.end(), named->second.begin(), named->second.end());
        } else {
            keys.push_back(readKey(piece));
        }
    }
    return keys;
}

void Row::append(std::span<const std::string> words, const NamedKeys& names, int stepsPerBar, int lineNumber) {
    currentLine = lineNumber;
    if (words.empty() || words.front() != "|") {
        for (const std::string& step : words) {
            appendStep(step, names);
        }
        return;
    }
    std::vector<std::string> bar;
    for (const std::string& word : words.subspan(1)) {
        if (word == "|") {
            // Each "|" closes the bar before it. The exchange hands the words over and leaves an
            // empty bar for the next ones.
            appendBar(std::exchange(bar, {}), names, stepsPerBar);
        } else {
            bar.push_back(word);
        }
    }
    if (!bar.empty()) {
        throw std::invalid_argument("the last bar is not closed with '|'");
    }
}

void Row::appendBar(std::vector<std::string> bar, const NamedKeys& names, int stepsPerBar) {
    const bool repeatsLast = bar.size() == 1 && bar.front() == "%";
    if (!repeatsLast) {
        lastBar = std::move(bar);
    }
    // A "%" leaves lastBar as it was, so several in a row repeat the same bar. With no bar before
    // it, lastBar is empty and fails here. The length is tested before any step is added, and the
    // bar number comes from the steps so far: after 16 steps of 8 to a bar, the message speaks of
    // bar 3.
    if (std::cmp_not_equal(lastBar.size(), stepsPerBar)) {
        throw std::invalid_argument("bar " + std::to_string(stepCount / stepsPerBar + 1) + " has " +
                                    std::to_string(lastBar.size()) + " steps, not " + std::to_string(stepsPerBar));
    }
    for (const std::string& step : lastBar) {
        appendStep(step, names);
    }
}

void Row::appendStep(const std::string& step, const NamedKeys& names) {
    const std::vector<std::string> signs = splitAt(step, ',');
    // The signs share one step equally: "C4,E4" as step 3 strikes C4 at 3 and E4 at 3.5, each 0.5
    // long. The count grows by one however many signs there are.
    const double share = 1.0 / static_cast<double>(signs.size());
    double start = stepCount++;
    for (const std::string& sign : signs) {
        if (sign == ".") {
            sounding = false;
        } else if (sign != "-") {
            struck.push_back(readStrike(sign, names));
            struck.back().start = start;
            struck.back().lineNumber = currentLine;
            sounding = true;
        } else if (!sounding) {
            throw std::invalid_argument("'-' has no note to hold");
        }
        // New notes and holds both gain their share here, while a rest has just cleared the flag.
        // "C4 - -,." therefore gives one strike of 1 + 1 + 0.5 = 2.5 steps.
        if (sounding) {
            struck.back().length += share;
        }
        start += share;
    }
}

} // namespace quorvale
