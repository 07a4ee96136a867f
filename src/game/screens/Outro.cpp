/*
 * Fills the result clip once at the start, then steers it by two clocks: ticks decide when the
 * screen is done, and the clip's own frames decide when the total is moved and the flourishes
 * begin. The stored bests are read here, not updated. Placing the total settles whether there is a
 * new best score, so no flourish can start before it.
 */
#include "game/screens/Outro.h"

#include "game/objects/Playfield.h"
#include "game/screens/DigitHolders.h"
#include "util/Digits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvale {

namespace {

constexpr int END_TICK_TIME = 15 * Screen::RATE;
// The click that fired the last ball must not also close the results.
constexpr int LAST_DEAF_TICK = Screen::RATE;

constexpr int TOTAL_ARRIVAL_FRAME = 60;
constexpr int TOTAL_HALTING_FRAME = 14;
constexpr int ROW_HALTING_FRAME = 15;

constexpr int ROW_HOLDERS = 4;
constexpr int SCORE_HOLDERS = 8;
constexpr int ROW_DIGIT_WIDTH = 26;

// By the number of digits of the score; the last is for nine or more.
constexpr std::array<double, 9> TOTAL_X{134, 153, 175, 207, 219, 242, 260, 285, 219};
constexpr double TOTAL_Y = 403;

// Member pointers let one loop pick a row's two numbers out of two different objects.
struct Row {
    const char* name;
    const char* label;
    int Stats::*value;
    int GameData::*best;
};

constexpr std::array<Row, 3> ROWS{{
    {"score1", "outro_removed_objects", &Stats::objects, &GameData::bestRemovedObjects},
    {"score2", "outro_end_multiplier", &Stats::multiplier, &GameData::bestMultiplier},
    {"score3", "outro_woken_barrels", &Stats::barrels, &GameData::bestWokenBarrels},
}};

// The formula takes the bounds as relative to the child's own origin. From -10 to 110 the middle
// is 50, so x becomes half the game width, less 50, less the parent's x.
void centreOnScreen(DisplayObject& child, double parentX) {
    const Rect bounds = child.getBounds();
    // On a whole pixel, where its images stay crisp.
    child.setX(std::round((GAME_WIDTH - bounds.left - bounds.right) / 2 - parentX));
}

} // namespace

Outro::Outro(const ScreenServices& services, const Stats& stats)
    : _services(services),
      _stats(stats),
      _screen(services, "outroClip"),
      _total(_screen.clip().getClip("totalScore_clip")) {}

void Outro::start() {
    Audio& audio = _services.audio;
    _screen.start(*this, audio.music.isSoundOn(), audio.sounds.isSoundOn());
    _fillRows();
    _fillTotal();
    _screen.setText("timerText", "outro_countdown");
    _screen.setText("list_bestever.bestEver_txt", "outro_best_ever");
    _screen.setText("header_mc.header", "outro_restult");
    audio.music.playIntroLoop();
}

void Outro::tick(int /*tick*/) {
    if ((_tickCounter > LAST_DEAF_TICK && _screen.isClicked()) || _tickCounter == END_TICK_TIME) {
        _done = true;
    }
    _screen.tick(END_TICK_TIME - _tickCounter);
    // Stopping at 450 keeps the time left at zero and the end condition true on later ticks.
    _tickCounter = std::min(_tickCounter + 1, END_TICK_TIME);
}

void Outro::render(int /*tick*/, double /*alpha*/) {
    _screen.render();
    if (!_totalIsPlaced && clip().getCurrentFrame() >= TOTAL_ARRIVAL_FRAME) {
        _placeTotal();
    }
    _startFlourishes();
}

void Outro::_fillRows() {
    for (const Row& row : ROWS) {
        const int value = _stats.*row.value;
        const int best = _services.gameData.*row.best;
        const Clip& rowClip = clip().getClip(row.name);
        _screen.setText(row.name + std::string(".removedObjects.text_txt"), row.label);
        const int digits = showNumber(rowClip, "score.listScore_", ROW_HOLDERS, value);
        // The stored best may be lower than this game's value, so the larger of the two is shown.
        showNumber(rowClip, "bestEver.listScore_best", SCORE_HOLDERS, std::max(value, best));

        DisplayObject& icon = rowClip.getChild("bestIcon");
        // One digit's width for each digit short of four: a two-digit value moves the icon by (4 -
        // 2) * 26 = 52.
        icon.setX(icon.getPose().x + (ROW_HOLDERS - digits) * ROW_DIGIT_WIDTH);
        if (value < best) {
            icon.setVisible(false);
        }
    }
}

void Outro::_fillTotal() {
    const int best = std::max(_stats.score, _services.gameData.bestScore);
    _screen.setText("totScore_header.header_txt", "outro_total_score");
    showNumber(_total, "mainScore.clip.mainScore_", SCORE_HOLDERS, _stats.score);
    showNumber(_total, "mainScore_bestever.listScore_best", SCORE_HOLDERS, best);
}

void Outro::_placeTotal() {
    _totalIsPlaced = true;
    // Five digits read entry 4, which is 219; ten digits are held to the ninth entry. This relies
    // on countDigits giving at least 1.
    _total.setX(TOTAL_X[std::min<std::size_t>(countDigits(_stats.score), TOTAL_X.size()) - 1]);
    _total.setY(TOTAL_Y);
    _total.setOpacity(1);
    _total.getChild("bestIcon").setVisible(false);
    centreOnScreen(_total.getChild("mainScore_bestever"), _total.getPose().x);
    // A new best score sets off the rows too, whatever their own values.
    _totalIsToPlayOn = _rowsAreToPlayOn = _stats.score >= _services.gameData.bestScore;
}

void Outro::_startFlourishes() {
    if (_totalIsToPlayOn && _total.getCurrentFrame() == TOTAL_HALTING_FRAME) {
        _totalIsToPlayOn = false;
        _total.play();
    }
    // The first row's frame stands for all three rows.
    if (_rowsAreToPlayOn && clip().getClip(ROWS.front().name).getCurrentFrame() == ROW_HALTING_FRAME) {
        _rowsAreToPlayOn = false;
        for (const Row& row : ROWS) {
            clip().getClip(row.name).play();
        }
    }
}

} // namespace quorvale
