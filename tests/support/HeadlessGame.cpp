/*
 * Runs a whole session on a headless back end until it reports its end. The terms reach the game
 * as a document from TermsProxy, and Host gathers what the game reports. Playing and replaying
 * share run() and differ in the record and in passFrame, which supplies the input, if any, and
 * moves the time on before each update.
 */
#include "support/HeadlessGame.h"

#include "game/ClientSession.h"
#include "game/objects/Playfield.h"
#include "skill/framework/SessionRunner.h"
#include "timing/Timers.h"
#include "util/Base64.h"

#include <functional>
#include <memory>
#include <utility>

namespace quorvale {

namespace {

constexpr double SECOND = 1000;

class TermsProxy final : public AbstractProxy {
public:
    explicit TermsProxy(const GameTerms& terms) : terms(terms) {}

    std::string getGameData(int /*randomSeed*/, int /*variant*/, const std::any& /*context*/) override {
        std::string document = "<gamedata randomseed='" + std::to_string(terms.seed) + "'>";
        char letter = 'A';
        for (const int booster : terms.boosters) {
            // The tag carries its closing bracket, so it serves both ends: a first booster of 2
            // gives <boosterA>2</boosterA>.
            const std::string tag = std::string("booster") + letter++ + ">";
            document.append("<").append(tag).append(std::to_string(booster)).append("</").append(tag);
        }
        return document + "</gamedata>";
    }

private:
    const GameTerms& terms;
};

class Host final : public IHostCallListener {
public:
    void onHostCall(std::string_view name, std::string_view text) override {
        if (name == HostCall::PLAY_DATA) {
            game.lines.emplace_back(text);
        } else if (name == HostCall::GAME_END) {
            game.reportedScore = std::stoi(std::string(text));
            // The last play data before the end is the record, not a line, so it is taken out of
            // the lines. At least one must have arrived by now.
            game.record = std::move(game.lines.back());
            game.lines.pop_back();
        }
    }

    PlayedGame game;
};

// The second field of the header.
int lastTickOf(std::string_view record) {
    // Twelve Base64 letters decode to nine bytes, which covers bytes 4 to 7 without decoding the
    // whole record.
    constexpr std::size_t ENOUGH_LETTERS = 12;
    const ByteArray header = Base64::decode(record.substr(0, ENOUGH_LETTERS));
    return readBigEndian(std::span(header).subspan<4, 4>());
}

PlayedGame run(const GameTerms& terms, const std::string& record,
               const std::function<void(HeadlessBackend&)>& passFrame) {
    HeadlessBackend backend;
    const Platform platform = backend.getPlatform();
    Audio audio(platform.audio, platform.clock, platform.random);
    auto session = std::make_unique<ClientSession>(
        GameServices{terms.catalogue, audio, platform.clock, platform.random, terms.presentation});
    // Taken before the session moves into the runner. Moving the pointer leaves the session where
    // it is, so the reference holds for as long as the runner keeps it.
    const Stats& stats = session->stats();

    SystemTimer timer(platform.clock);
    // Declared before the runner, which holds its address.
    Host host;
    bool finished = false;
    SessionRunner runner(platform, backend.stage,
                         {.gameWidth = GAME_WIDTH,
                          .gameHeight = GAME_HEIGHT,
                          .session = std::move(session),
                          .proxy = std::make_unique<TermsProxy>(terms),
                          .timer = timer,
                          .onFinished = [&](const auto&...) { finished = true; },
                          .allowExternalCalls = false,
                          .replay = {.inputPlayData = record},
                          .trace = &host});
    while (!finished) {
        passFrame(backend);
        runner.update();
    }

    host.game.stats = stats;
    host.game.lastTick = lastTickOf(host.game.record);
    return std::move(host.game);
}

} // namespace

PlayedGame playGame(const GameTerms& terms, Bot bot) {
    // The bot is this function's own copy, so the caller's stays at its start and can play the
    // same game again. Each frame lasts one tick, to match one step of the bot.
    return run(terms, {}, [&](HeadlessBackend& backend) {
        bot.play(backend.input);
        backend.runFrame(SECOND / GAME_TICK_RATE);
    });
}

PlayedGame replayGame(const GameTerms& terms, const std::string& record, int ticksPerFrame) {
    // Longer frames make the runner catch up several ticks at once; the default gives frames of
    // 1000 ms.
    return run(terms, record,
               [=](HeadlessBackend& backend) { backend.runFrame(SECOND * ticksPerFrame / GAME_TICK_RATE); });
}

} // namespace quorvale
