/*
 * Brackets the phase's life with the host's gameStart and gameEnd, and hooks up the recorder and
 * the input encoders in between. The encoders must be attached before startInput starts their
 * updaters.
 */
#include "skill/framework/GameRunner.h"

#include "util/Base64.h"

namespace quorvale {

void GameRunner::begin() {
    gameComm.gameStart();
    showAndStart();
    resetTicker(*parts.phase);
    ticker.addHook(recorder);
    if (parts.mouseUpdater) {
        parts.mouseUpdater->addEncoder(mouseEncoder);
    }
    if (parts.keyboardUpdater) {
        parts.keyboardUpdater->addEncoder(keyboardEncoder);
    }
    startInput();
}

void GameRunner::end() {
    ticker.removeHook(recorder);
    PhaseRunner::end();
    // Comes after the base has stopped input and phase, and before gameEnd, so the record is the
    // game's last line.
    sendAndSavePlayData();
    gameComm.gameEnd(dynamic_cast<const AbstractGame&>(*parts.phase).getScore());
}

void GameRunner::sendAndSavePlayData() {
    inputPlayData = Base64::encode(KeyboardStateEncoder::toByteArray(mouseEncoder.toByteArray()));
    if (const PlayDataLines* lines = recorder.getBuffer()) {
        customPlayData = *lines;
    }
    gameComm.addPlayData(*inputPlayData);
}

} // namespace quorvale
