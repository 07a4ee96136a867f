// Any text as the host's document: it is bound to the game's data, and one of its texts is drawn.

#include "Fuzzing.h"
#include "embedded/font.h"
#include "game/rules/GameData.h"
#include "render/TextField.h"

namespace quorvale {
namespace {

constexpr TextStyle STYLE{.box = {-40, 10, 40, 50}, .size = 14, .outlineWidth = 1, .shadow = 1};

} // namespace

void fuzz(std::string_view input) {
    static const Font FONT(embedded::font());
    if (const auto gameData = unlessRefused([&] { return GameData(input); })) {
        TextField(STYLE, FONT).setText(gameData->getText("game_level", {gameData->bestScore}));
    }
}

} // namespace quorvale
