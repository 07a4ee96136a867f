#pragma once

// The flow of a game from level to level: a sign, the building of the level, play, the clearing of the board, the
// result, and then the next level or the end. It counts nothing but ticks, so a replay runs through the same flow.
// It owns the game; what it is handed must outlive it.

#include "game/audio/Audio.h"
#include "game/rules/Game.h"
#include "input/IRecorder.h"

namespace quorvale {

class GameHandler {
public:
    // The recorder, if there is one, is told how the two audio switches stand whenever play stops.
    GameHandler(IGameView& view, const Input& input, Audio& audio, const LevelSource& levels, int startNrBalls,
                IRecorder* recorder)
        : _game(view, input, audio, levels, startNrBalls), _audio(audio), _recorder(recorder) {}

    void setBoosters(const Boosters& boosters) { _game.setBoosters(boosters); }
    void tick();

    [[nodiscard]] bool isDone() const { return _state == State::GameEnding; }
    [[nodiscard]] const Stats& stats() const { return _game.stats(); }

private:
    enum class State { LevelIntro, Playing, LevelEnding, GameEnding };

    void _tickLevelIntro();
    void _tickPlaying();
    void _tickLevelEnding();
    void _showResultSign();
    void _enter(State state);
    [[nodiscard]] bool _isGameOver() const;

    Game _game;
    Audio& _audio;
    IRecorder* _recorder;
    State _state = State::LevelIntro;
    // Since the latest change of state.
    int _tickCounter = 0;
    int _levelNr = 0;
};

} // namespace quorvale
