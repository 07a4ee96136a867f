#pragma once

// The row of small buttons in the top left corner. Every phase has the two for the audio; the game also has the exit.

#include "game/audio/Audio.h"
#include "game/objects/Message.h"
#include "game/rules/MyButton.h"

namespace quorvale {

// The values are the ids in the buttons' messages, and their places in the row.
enum class Toggle { Music, Sound, Exit };

[[nodiscard]] MyButton makeToggle(Toggle toggle, IReceiver& receiver);

[[nodiscard]] bool comesFrom(Toggle toggle, const MessageData& data);

// Acts on the messages of the music and sound buttons, and ignores all others.
void switchAudio(Audio& audio, Message message, const MessageData& data);

} // namespace quorvale
