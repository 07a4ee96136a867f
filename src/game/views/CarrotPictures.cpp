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

CarrotPictures::CarrotPictures(ArtLibrary& art) {
    for (const auto& [kind, name] : CLIPS) {
        const auto clip = art.createClip(name);
        for (int turn = 0; turn < TURNS; ++turn) {
            _pictures[kind].at(turn) = turnFrames(*clip, turn * 2 * std::numbers::pi / TURNS);
        }
    }
}

const std::vector<SharedBitmap>& CarrotPictures::get(ObjectKind kind, int rotationType) const {
    return _pictures.at(kind).at((rotationType % TURNS + TURNS) % TURNS);
}

} // namespace quorvale
