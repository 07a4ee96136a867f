/*
 * Plays the real program through its window, with an X server in memory and xdotool as the
 * player's hand. The server writes its screen to a file in the workspace, and comparing that file
 * with pictures from the art library tells which screen is showing. The tests open the window,
 * click past the intro and play; then they close the game and check the report it leaves. Steps
 * wait for a picture or a fixed time, as the game runs in real time in another process.
 */
#include "embedded/artPack.h"
#include "embedded/font.h"
#include "input/InputRecord.h"
#include "program/Process.h"
#include "render/ArtLibrary.h"
#include "render/Stage.h"
#include "skill/framework/Replay.h"
#include "util/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorvale {
namespace {

constexpr int WIDTH = 754;
constexpr int HEIGHT = 640;
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 1000;

using Point = std::pair<int, int>;

// Decodes the places of the mouse releases stored in a report, in the order in which they were
// recorded.
std::vector<Point> releasesOf(const std::string& report) {
    BitBuffer data = InputRecord::fromBase64(Replay::read(report).inputPlayData).releaseData;
    std::vector<Point> releases;
    while (InputRecord::readEventTick(data)) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and x comes first in the data.
        const int x = InputRecord::readReleaseCoordinate(data);
        releases.emplace_back(x, InputRecord::readReleaseCoordinate(data));
    }
    return releases;
}

// The real program on a virtual screen of its own, in the screen's top left corner.
struct WindowTest : testing::Test {
    void open() {
        // The server picks a free display number and writes it to descriptor 3, here the file
        // "display". -fbdir puts the screen's memory into the workspace, and -noreset keeps the
        // server from resetting whenever its last client, such as one xdotool call, leaves.
        server.emplace(workspace, "Xvfb -displayfd 3 -noreset -fbdir . -screen 0 " + std::to_string(SCREEN_WIDTH) +
                                      "x" + std::to_string(SCREEN_HEIGHT) + "x24 3>display");
        // The newline comes last, so a number that is only half written is not taken.
        ASSERT_TRUE(eventually([&] { return workspace.read("display").ends_with('\n'); }));
        onScreen =
            "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:" + std::string(trim(workspace.read("display"))) +
            " ";
        game.emplace(workspace, onScreen + "quorvale --seed 4999 --report report.xml");
        ASSERT_TRUE(eventually([&] { return xdotool("search --onlyvisible --name Quorvale").exitCode == 0; }));
        EXPECT_NE(onWindow("getwindowgeometry").out.find("754x640"), std::string::npos);
        // From here on, window and screen coordinates are the same, which click() and agreement()
        // rely on.
        onWindow("windowmove 0 0");
        ASSERT_TRUE(eventually([&] { return shows("introClip"); }));
    }

    Outcome xdotool(const std::string& commands) { return Process(workspace, onScreen + "xdotool " + commands).wait(); }
    Outcome onWindow(const std::string& command) { return xdotool("search --name Quorvale " + command); }

    // Takes screen coordinates. The button stays down for the given seconds, and the short sleeps
    // keep the move, the press and the release apart in time.
    void click(Point at, double seconds = 0.2) {
        xdotool("mousemove " + std::to_string(at.first) + " " + std::to_string(at.second) +
                " sleep 0.1 mousedown 1 sleep " + std::to_string(seconds) + " mouseup 1 sleep 0.1");
    }

    void leaveTheIntro() {
        click({400, 300});
        ASSERT_TRUE(eventually([&] { return showsTheGame(); }));
        xdotool("sleep 2"); // the first level's sign
    }

    // How much of the picture's opaque part is on the screen, pixel for pixel.
    double agreement(const Bitmap& picture) const {
        const std::string file = workspace.read("Xvfb_screen0");
        // The file begins with a header, so the pixels are counted from the end: 1600 * 1000 * 4
        // bytes.
        const std::string_view screen = std::string_view(file).substr(file.size() - SCREEN_WIDTH * SCREEN_HEIGHT * 4);
        int opaque = 0;
        int same = 0;
        for (int i = 0; i < std::ssize(picture.getPixels()); ++i) {
            const Pixel pixel = picture.getPixels()[i];
            const char blueFirst[] = {char(pixel >> 16), char(pixel >> 8), char(pixel)};
            // The picture is laid on the screen's top left corner. With a width of 754, pixel 755
            // is row 1, column 1, at byte (1600 + 1) * 4 = 6404.
            const int at = (i / picture.getWidth() * SCREEN_WIDTH + i % picture.getWidth()) * 4;
            // The highest byte is the opacity, so values from BLACK up are fully opaque.
            if (pixel >= BLACK) {
                ++opaque;
                same += screen.substr(at, 3) == std::string_view(blueFirst, 3) ? 1 : 0;
            }
        }
        // A picture without opaque pixels gives NaN, which passes no threshold.
        return static_cast<double>(same) / opaque;
    }

    bool showsTheGame() { return agreement(art.getImage("frameLeft")) > 0.8; }

    // The clip as it stands after some seconds, its texts and numbers aside.
    bool shows(const char* clipName) {
        Stage stage(WIDTH, HEIGHT);
        const auto clip = art.createClip(clipName);
        stage.addChild(*clip);
        for (int frame = 0; frame < 90; ++frame) {
            stage.advanceFrame();
        }
        // The threshold leaves room for the texts and numbers that the bare clip lacks. The game's
        // own frame must be absent as well.
        return agreement(*stage.compose()) > 0.75 && !showsTheGame();
    }

    ArtLibrary art{embedded::artPack(), embedded::font()};
    // Members are destroyed from the bottom up: the game ends before its server, and the folder
    // goes last, after both have written their output.
    Workspace workspace;
    std::string onScreen;
    std::optional<Process> server;
    std::optional<Process> game;
};

TEST_F(WindowTest, IsPlayedToTheResultScreenAndItsReportReplaysToTheSameScore) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(leaveTheIntro());
    for (const int x : {250, 380, 520}) {
        click({x, 300}, 0.4);
    }
    xdotool("sleep 1.5");
    click({63, 9}); // the exit button
    ASSERT_TRUE(eventually([&] { return shows("outroClip"); }));

    // Read while the program still runs, so the report has to be there as soon as the result
    // screen shows.
    const std::string report = workspace.read("report.xml");
    const Outcome played = game->terminate();
    EXPECT_EQ(played.exitCode, 0);
    EXPECT_NE(played.err.find("Seed: 4999\n"), std::string::npos);

    const std::string replayed = Process(workspace, "quorvale --headless --seed 4999 --replay report.xml").wait().out;
    // The score follows "gameEnd ", which is 8 characters long.
    const int score = std::stoi(replayed.substr(replayed.find("gameEnd ") + 8));
    EXPECT_GT(score, 0);
    EXPECT_NE(report.find("<result><![CDATA[" + std::to_string(score) + "]]>"), std::string::npos);
}

// The window becomes twice as wide (1508 / 754) and 1.5 times as high (960 / 640). The click at
// (1000, 450) is thus recorded as (500, 300), and the release at (1580, 990) as (790, 660), beyond
// the 754x640 picture. The click that left the intro is not among the releases.
TEST_F(WindowTest, FollowsThePointerWhenResizedAndReportsAGameThatIsClosed) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(leaveTheIntro());
    onWindow("windowsize 1508 960 sleep 1");
    click({1000, 450});
    xdotool("mousedown 1 sleep 0.3 mousemove 1580 990 sleep 0.3 mouseup 1 sleep 1"); // lets go outside the window
    EXPECT_EQ(game->terminate().exitCode, 0);
    EXPECT_EQ(releasesOf(workspace.read("report.xml")), (std::vector<Point>{{500, 300}, {790, 660}}));
}

} // namespace
} // namespace quorvale
