/*
 * Runs quorvale as a separate process and judges it from outside, by exit code, standard output
 * and standard error. The fixture fills a new workspace with good and broken input files for each
 * test, and run() starts the program there and waits for its outcome. Successful replays are
 * compared with the record they were given, while refusals must leave standard output empty and
 * explain themselves in a single line.
 */
#include "program/Process.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvale {
namespace {

// Four ticks, long before the first shot could be taken.
const std::string RECORD = "AAAADwAAAAMAAAAAAAAABAAAAAgAAAAPAAAAM80rgxRlab7hAgAAAHypBAMAAAACg0gA";

struct CommandLineTest : testing::Test {
    CommandLineTest() {
        workspace.write("record", RECORD + "\n");
        // Sixty characters are a multiple of four, so the cut text is still valid Base64. The
        // failure therefore comes from reading its contents, which gives a different complaint
        // than "words" does.
        workspace.write("cut", RECORD.substr(0, 60));
        // A lone line break must be reported as an empty file too.
        workspace.write("empty", "\n");
        workspace.write("words", "just some words");
        workspace.write("seed7.xml", "<data randomseed='7'/>");
        workspace.write("seedless.xml", "<data/>");
    }

    Outcome run(const std::string& arguments) {
        // Without DISPLAY the program cannot lean on a window system that happens to be running.
        // The arguments stay one string because a case below contains a shell redirection.
        return Process(workspace, "env -u DISPLAY quorvale " + arguments).wait();
    }

    Workspace workspace;
};

TEST_F(CommandLineTest, PrintsExactlyTheHostCommandsOfAHeadlessReplay) {
    const Outcome outcome = run("--headless --game-data seed7.xml --replay record");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    // The record printed at the end equals the one read in, so the replay must reproduce the whole
    // play.
    EXPECT_EQ(outcome.out, "gameStart\nplayData i14501 stateSound 1\nplayData i14501 stateMusic 1\nplayData " + RECORD +
                               "\ngameEnd 0\ngameQuit\n");
}

TEST_F(CommandLineTest, ReplacesTheReportAndCanReplayIt) {
    // The older text makes the first run replace an existing file. The second run then reads the
    // report itself as its replay, which fails if any of the old content is left or the record was
    // not stored.
    workspace.write("report.xml", "an older report");
    EXPECT_EQ(run("--headless --seed 7 --replay record --report report.xml").exitCode, 0);
    const Outcome again = run("--headless --seed 7 --replay report.xml");
    EXPECT_TRUE(again.out.ends_with(RECORD + "\ngameEnd 0\ngameQuit\n")) << again.out << again.err;
    for (const auto& file : std::filesystem::directory_iterator(workspace.folder)) {
        EXPECT_FALSE(file.path().filename().string().starts_with(".quorvale")) << "a temporary file is left";
    }
}

TEST_F(CommandLineTest, AnswersHelpAndVersion) {
    // The text stops after the major number, so later 1.x versions still pass.
    for (const auto& [flag, text] : {std::pair("--help", "--replay FILE"), std::pair("--version", "quorvale 1.")}) {
        const Outcome outcome = run(flag);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.out.find(text), std::string::npos);
    }
}

TEST_F(CommandLineTest, RefusesBadInputInOneLineAndPlaysNothing) {
    struct Refusal {
        const char* arguments;
        int exitCode;
        const char* complaint;
    };
    // Exit code 2 stands for a mistake in the arguments themselves, 1 for trouble with files,
    // options or output once they are accepted. Two numbers are chosen for their wrapped values:
    // 4294967297 would become 1 in 32 bits and 4294968050 would become 754, both acceptable if the
    // range were not checked first. /dev/zero never ends, so the size limit has to apply while
    // reading, and /dev/full refuses every write.
    const Refusal refusals[] = {
        {"--frobnicate", 2, "--frobnicate"},
        {"--headless --seed 1", 2, "--replay"},
        {"--headless --replay record", 2, "--seed or --game-data"},
        {"--seed 1 --game-data seed7.xml", 2, "excludes"},
        {"--seed 0", 2, "whole number"},
        {"--seed 4294967297", 2, "whole number"},
        {"--option local", 2, "NAME=VALUE"},
        {"--option speed=2", 2, "no start-up option 'speed'"},
        {"--option gameWidth=wide", 2, "whole number"},
        {"--option gameWidth=4294968050", 2, "whole number"},
        {"--headless --seed 1 --replay absent", 1, "absent: No such file"},
        {"--headless --seed 1 --replay .", 1, "directory"},
        {"--headless --seed 1 --replay /dev/zero", 1, "larger than 16 MB"},
        {"--headless --seed 1 --replay empty", 1, "empty: The file is empty"},
        {"--headless --seed 1 --replay words", 1, "not Base64"},
        {"--headless --seed 1 --replay cut", 1, "out of bounds"},
        {"--headless --replay record --game-data empty", 1, "empty: The file is empty"},
        {"--headless --replay record --game-data words", 1, "words: The game-data document is not XML"},
        {"--headless --replay record --game-data seedless.xml", 1, "randomseed"},
        {"--headless --seed 1 --replay record --report absent/report.xml", 1, "Cannot be written"},
        {"--headless --seed 1 --replay record --report .", 1, "Cannot be written"},
        {"--headless --seed 1 --replay record --option local=false", 1, "'getGameData' failed"},
        {"--headless --seed 1 --replay record >/dev/full", 1, "Standard output"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments);
        const Outcome outcome = run(refusal.arguments);
        EXPECT_EQ(outcome.exitCode, refusal.exitCode);
        // This also holds when the report cannot be written after a good replay, so no host
        // command may be printed before the report is in place.
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(refusal.complaint), std::string::npos) << outcome.err;
        // Exactly one line break means one complaint, with no usage text or second message after
        // it.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
    }
}

} // namespace
} // namespace quorvale
