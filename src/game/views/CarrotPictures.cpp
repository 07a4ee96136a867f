/*
 * Draws the carrot clips into bitmaps, turned by sixteenths of a circle, and keeps them by kind
 * and turn. get and turnAhead both go through _atTurn, which draws only what is still empty, so
 * they can be mixed in any order and nothing is drawn twice.
 */
#include "game/views/CarrotPictures.h"

#include <memory>
#include <numbers>
#include <utility>

namespace quorvale {
namespace {

constexpr int PICTURE_SIZE = 50;
constexpr double CENTRE = PICTURE_SIZE / 2.0;

constexpr std::array CLIPS{
    std::pair{ObjectKind::CarrotPart, "morot"},
    std::pair{ObjectKind::CarrotPartStraight, "morot_straight"},
    std::pair{ObjectKind::CarrotHeadPart, "morot_head"},
    std::pair{ObjectKind::CarrotTailPart, "morot_tail"},
};

std::vector<SharedBitmap> turnFrames(Clip& clip, double radians) {
    // The turn comes first, about the clip's own origin, and the shift then puts that origin at
    // (25, 25). The other way round, the piece would swing about the picture's corner.
    const Matrix transform = Matrix::rotation(radians).then(Matrix::translation(CENTRE, CENTRE));
    std::vector<SharedBitmap> pictures;
    for (int frame = 1; frame <= clip.getFrameCount(); ++frame) {
        clip.gotoAndStop(frame);
        const auto picture = std::make_shared<Bitmap>(PICTURE_SIZE, PICTURE_SIZE);
        clip.draw(*picture, transform);
        pictures.push_back(picture);
    }
    return pictures;
}

} // namespace

const std::vector<SharedBitmap>& CarrotPictures::get(ObjectKind kind, int rotationType) {
    // The remainder of a negative number is negative in C++, so TURNS is added and the remainder
    // taken again: -3 becomes 13, and 35 becomes 3.
    return _atTurn(kind, (rotationType % TURNS + TURNS) % TURNS);
}

bool CarrotPictures::turnAhead() {
    // Sixteen calls return true, each having seen to the four kinds at one turn, and the next
    // returns false.
    if (_turnsAhead == TURNS) {
        return false;
    }
    for (const auto& clip : CLIPS) {
        _atTurn(clip.first, _turnsAhead);
    }
    ++_turnsAhead;
    return true;
}

const std::vector<SharedBitmap>& CarrotPictures::_atTurn(ObjectKind kind, int turn) {
    std::vector<SharedBitmap>& pictures = _pictures[kind].at(turn);
    for (const auto& [clipKind, name] : CLIPS) {
        if (clipKind == kind && pictures.empty()) {
            pictures = turnFrames(*_art.createClip(name), turn * 2 * std::numbers::pi / TURNS);
        }
    }
    // The reference stays good while other kinds are added, since a std::map does not move its
    // entries. A kind that is not in CLIPS gives an empty list.
    return pictures;
}

} // namespace quorvale
