/*
 * Places the toggles by their ids and passes the audio ones' messages to the matching player.
 */
#include "game/rules/Toggles.h"

namespace quorvale {

namespace {

constexpr double ROW_LEFT = 8;
constexpr int TOGGLE_WIDTH = 22;
constexpr int TOGGLE_HEIGHT = 18;

// Other messages may carry a matching value1, so anything but on and off is ignored.
void switchPlayer(Player& player, Message message) {
    if (message == Message::ButtonTurnedOn) {
        player.soundOn();
    } else if (message == Message::ButtonTurnedOff) {
        player.soundOff();
    }
}

} // namespace

MyButton makeToggle(Toggle toggle, IReceiver& receiver) {
    const int id = static_cast<int>(toggle);
    // Music starts at x = 8, Sound at 8 + 22 = 30 and Exit at 52.
    return {{ROW_LEFT + id * TOGGLE_WIDTH, 0}, TOGGLE_WIDTH, TOGGLE_HEIGHT, receiver, id};
}

bool comesFrom(Toggle toggle, const MessageData& data) {
    return data.value1 == static_cast<int>(toggle);
}

void switchAudio(Audio& audio, Message message, const MessageData& data) {
    if (comesFrom(Toggle::Music, data)) {
        switchPlayer(audio.music, message);
    } else if (comesFrom(Toggle::Sound, data)) {
        switchPlayer(audio.sounds, message);
    }
}

} // namespace quorvale
