/*
 * Feeds small scores to the reader as text and checks the notes or the error message that comes
 * back. A fixed head with tempo, bar length and two voices goes before each text, so the tests
 * contain just what they are about. The line numbers in the expected messages include that head.
 */
#include "ScoreReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace quorvale {
namespace {

std::vector<Score> read(const std::string& text) {
    std::istringstream stream("tempo 60\nbar 2\nvoice a harp\nvoice b flute gate 0.5\n" + text);
    return readScores(stream, "tune.score");
}

TEST(ScoreReaderTest, PartsUnrollIntoTimedNotes) {
    const std::vector<Score> scores = read(R"(
        sound tune
        swing 0.75
        name fifth C4+G4  # a comment
        part low
        b | Bb2 - | % |
        part high
        a | fifth F#4,A4>A5 |
        play high+low high
        sound other
        a C4 . .)");

    using Note = std::tuple<double, double, int, int>; // start, length, key, glide
    std::vector<Note> notes;
    // Just the first sound; the second is there to show that the swing does not carry over.
    for (const ScoreNote& note : scores.at(0).notes) {
        notes.emplace_back(note.start, note.length, note.key, note.glide);
    }
    // A bar of two steps lasts one second here. The swing of 0.75 makes the steps 0.75 and 0.25
    // long, and the comma halves the second into 0.125 each. Voice b holds its note for a whole
    // bar, which the gate cuts to 0.5, and "%" repeats that bar at 1. The longer part decides when
    // the next section starts, so "high" comes again at 2.
    const std::vector<Note> expected{
        {0, 0.75, 60, 0}, {0, 0.75, 67, 0}, {0.75, 0.125, 66, 0}, {0.875, 0.125, 69, 12}, {0, 0.5, 46, 0},
        {1, 0.5, 46, 0},  {2, 0.75, 60, 0}, {2, 0.75, 67, 0},     {2.75, 0.125, 66, 0},   {2.875, 0.125, 69, 12}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(scores.at(0).length, 3);
    EXPECT_EQ(scores.at(1).length, 1.5) << "the swing belongs to the first sound alone";
}

TEST(ScoreReaderTest, MistakesAreToldWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a H4", "6: 'H4' is neither a note nor a name"},
        {"a C4,", "6: '' is neither a note nor a name"},
        {"a | C4 . |\na | C4 |", "7: bar 2 has 1 steps, not 2"},
        {"a | C4 .", "6: the last bar is not closed with '|'"},
        {"a . -", "6: '-' has no note to hold"},
        {"c C4", "6: 'c' is neither a keyword nor a voice"},
        {"tempo 0", "6: 'tempo' takes a number from 20 to 600"},
        {"voice c harp pan", "6: 'pan' takes a number from -1 to 1"},
        {"play verse", "6: there is no part 'verse'"},
        {"a . .", "5: 'tune' plays no notes"},
    };
    for (const auto& [text, message] : cases) {
        try {
            read("sound tune\n" + text);
            // Reached only if the reader accepted the mistake.
            ADD_FAILURE() << text;
        } catch (const ScoreError& error) {
            EXPECT_EQ(error.what(), "tune.score:" + message);
        }
    }
}

} // namespace
} // namespace quorvale
