/*
 * Tests the calls between the game and the page around it, and the texts they carry. TestPage
 * lists what it hears, and Assertions gathers the complaints about wrong order. Later tests follow
 * play data on its way: the recorder feeds lines to the game and sends them to the page,
 * DebugGameComm collects them in a game-over report, and Replay reads such a report back.
 */
#include "backends/headless/HeadlessBackend.h"
#include "skill/TestPage.h"
#include "skill/comm/DebugGameComm.h"
#include "skill/framework/Recorder.h"
#include "skill/framework/Replay.h"
#include "support/Assertions.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

struct GameCommTest : testing::Test {
    Assertions assertions;
    HeadlessBackend backend;
    // Takes backend.clock, so backend must be declared above it; comm needs both.
    TestPage page{backend.clock};
    std::shared_ptr<GameComm> comm = std::make_shared<GameComm>(backend.getPlatform(&page));
};

TEST_F(GameCommTest, JudgesThePagesAnswer) {
    const std::string isFalse = "External call 'getGameData' response object property 'success' is false.";
    // A success of false, 0, "0" or empty text counts as false, but a missing one passes, and so
    // does the text "false". An empty expected error means that nothing was thrown.
    const std::pair<std::optional<PageAnswer>, std::string> cases[] = {
        {std::nullopt, "External call 'getGameData' failed."},
        {PageAnswer{false, "x"}, isFalse},
        {PageAnswer{0, "x"}, isFalse},
        {PageAnswer{std::string("0"), "x"}, isFalse},
        {PageAnswer{std::string(), "x"}, isFalse},
        {PageAnswer{true, std::nullopt}, "External call 'getGameData' response object property 'message' is null."},
        {PageAnswer{std::nullopt, "x"}, ""},
        {PageAnswer{std::string("false"), ""}, ""},
    };
    for (const auto& [answer, error] : cases) {
        page.answer = answer;
        EXPECT_EQ(errorOf([&] { comm->getGameData(); }), error);
    }
}

TEST_F(GameCommTest, ReportsCallsOutOfOrderAndMakesThemAnyway) {
    comm->gameQuit();
    comm->gameEnd(-5);
    EXPECT_EQ(page.heard, (Texts{"gameQuit", "gameEnd -5"}));
    EXPECT_EQ(assertions.take(),
              (Texts{"gameQuit can only be called after gameEnd has been called.",
                     "gameEnd can only be called after gameStart has been called and before gameQuit is called."}));
}

TEST_F(GameCommTest, WaitsForTheQuitByTheWallClock) {
    comm->gameStart();
    comm->gameEnd(1);
    // The quit has to wait 2000 ms after gameEnd. Here 500 ms pass but the clock goes back by 100,
    // so 400 count and 1600 remain: 1599 is too early, and 1 more is enough.
    backend.runFrame(500);
    backend.clock.setWallTime(backend.clock.getWallTime() - 100);
    comm->gameQuit();
    backend.runFrame(1599);
    EXPECT_EQ(page.heard.back(), "gameEnd 1");
    backend.runFrame(1);
    EXPECT_EQ(page.heard.back(), "gameQuit");
}

TEST_F(GameCommTest, TakesThePagesCallsByNameForAsLongAsItLives) {
    struct OpenComm : GameComm {
        using GameComm::addExternalCallback;
        using GameComm::GameComm;
    };
    Texts received;
    auto open = std::make_shared<OpenComm>(backend.getPlatform(&page));
    open->addExternalCallback("greet", [&](std::string_view text) { received.emplace_back(text); });
    page.calledByPage.emit("greet", "hello");
    page.calledByPage.emit("other", "not for it");
    // Destroys the object and its callback with it, so the next emit must reach nothing.
    open.reset();
    page.calledByPage.emit("greet", "too late");
    EXPECT_EQ(received, Texts{"hello"});
}

TEST_F(GameCommTest, RecorderFeedsLinesBackAtTheirTicksUntilOneIsLate) {
    PlayDataQueue feed;
    // A line without a tick goes out at tick 0, and a leading x is written back as i. The second
    // line for tick 0 only gets its turn once tick 1 is reached, so it is not fed, and it holds up
    // the one behind it although tick 2 is still to come.
    BufferingRecorder recorder(*comm, feed, {"word", "i1 foo bar", "x1 second", "i0 late", "i2 blocked"});
    comm->gameStart();
    Texts fed;
    for (int tick = 0; tick < 3; ++tick) {
        recorder.preTick(tick);
        while (const auto text = feed.pop()) {
            fed.push_back(*text);
        }
        recorder.postTick(tick);
    }
    // Ticks 0 to 2 are finished, so these carry a 3. They go to the page but not into the buffer.
    recorder.addSyncCheck("sum");
    recorder.addLogMessage("note");
    EXPECT_TRUE(feed.isEmpty());
    EXPECT_EQ(fed, (Texts{"word", "foo bar", "second"}));
    EXPECT_EQ(*recorder.getBuffer(), (Texts{"i0 word", "i1 foo bar", "i1 second"}));
    EXPECT_EQ(page.heard, (Texts{"gameStart", "playData i0 word", "playData i1 foo bar", "playData i1 second",
                                 "playData s3 sum", "playData l3 note"}));
    EXPECT_TRUE(assertions.take().empty());
}

TEST(GameOverReport, HasItsExactFormAndReadsBackToTheSameTexts) {
    // A fixed local time makes the report's dates predictable; its single digits must come out
    // padded, as in 07:05.
    struct FixedClock : IClock {
        double getMilliseconds() const override { return 0; }
        double getWallTime() const override { return 0; }
        DateTime toLocalTime(double /*wallTime*/) const override { return {2026, 3, 9, 7, 5, 59}; }
    } clock;
    HeadlessBackend backend;
    const Platform rest = backend.getPlatform();
    DebugGameComm comm({clock, rest.delayedCalls, rest.display, rest.input, rest.audio, rest.page, rest.random}, "");
    EXPECT_NE(comm.getPlayData().find("time=\"null\" lastplaydataid=\"-1\">\n\t\t<result><![CDATA[-1]]>"),
              std::string::npos);

    EXPECT_EQ(comm.getGameData(), "");
    comm.gameStart();
    // The end mark of a CDATA section cannot stand inside one, so the report splits it over two
    // sections. The closing space must survive as well.
    comm.addPlayData("i1 a]]>b ");
    comm.addPlayData("AAAA");
    comm.gameEnd(42);
    EXPECT_EQ(comm.getPlayData(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<client action=\"gameover\" slotId=\"0\" playId=\"0\" request=\"3\" magic=\"0\">\n"
              "\t<gameover time=\"2026-03-09 07:05:59\" lastplaydataid=\"2\">\n"
              "\t\t<result><![CDATA[42]]></result>\n"
              "\t\t<entry id=\"1\" time=\"2026-03-09 07:05:59\"><![CDATA[i1 a]]]]><![CDATA[>b ]]></entry>\n"
              "\t\t<entry id=\"2\" time=\"2026-03-09 07:05:59\"><![CDATA[AAAA]]></entry>\n"
              "\t</gameover>\n"
              "\t<process total=\"0\" method=\"1\">\n"
              "\t</process>\n"
              "</client>\n");
    EXPECT_EQ(GameOverReport::readEntries(comm.getPlayData()), (Texts{"i1 a]]>b ", "AAAA"}));
}

TEST(Replay, IsReadFromARecordOrAReportAndFromNothingElse) {
    const std::string record = "AAAADwAAAAAAAAAAAAAAAQAAAAIAAAACAAAAHgAA";
    const auto report = [](const std::string& entries) {
        return "<client><gameover>" + entries + "</gameover></client>";
    };
    const std::string last = "<entry>" + record + "</entry>";

    EXPECT_EQ(Replay::read(record + "\r\n").inputPlayData, record);
    // The last entry is the record of the input; those before it are custom play data.
    const Replay replay = Replay::read(report("<entry>i1 x</entry>" + last));
    EXPECT_EQ(replay.inputPlayData, record);
    EXPECT_EQ(replay.customPlayData, Texts{"i1 x"});

    // Each row pairs a document with a part of the expected message. The character references
    // become a line break and U+2028 only when the XML is parsed, so it is the decoded text that
    // must be checked.
    const std::pair<std::string, std::string> refusals[] = {
        {"<client>", "is not XML"},
        {"<other/>", "no game-over report"},
        {report(""), "no entries"},
        {report("<entry/>"), "it is empty"},
        {report("<entry>i1 x&#10;gameEnd 999999</entry>" + last), "control character"},
        {report("<entry>i1 x&#x2028;gameEnd 999999</entry>" + last), "control character"},
    };
    for (const auto& row : refusals) {
        EXPECT_NE(errorOf([&] { Replay::read(row.first); }).find(row.second), std::string::npos) << row.first;
    }
}

} // namespace
} // namespace quorvale
