#include "render/Clip.h"

#include <algorithm>

namespace quorvale {

Clip::Clip(const ClipDefinition& definition, ArtLibrary& art)
    : Group(definition.children, art), definition(definition) {
    arriveAt(1);
}

void Clip::gotoAndPlay(int number) {
    show(number);
    play();
}

void Clip::gotoAndStop(int number) {
    show(number);
    stop();
}

void Clip::advanceFrame() {
    // The children go first, so that one which this frame reveals is seen in its own first frame.
    Group::advanceFrame();
    if (playing) {
        arriveAt(frame % definition.frames + 1);
    }
}

void Clip::arriveAt(int number) {
    show(number);
    playing = std::find(definition.stops.begin(), definition.stops.end(), frame) == definition.stops.end();
}

void Clip::show(int number) {
    number = std::clamp(number, 1, definition.frames);
    if (number != frame) {
        frame = number;
        poseChildren(frame);
    }
}

} // namespace quorvale
