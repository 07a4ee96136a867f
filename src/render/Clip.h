#pragma once

// A group with frames of its own, numbered from 1. While it plays it moves on by one for each display frame, begins
// again after its last, and halts when it arrives at one of its stops. The art library that made it must outlive it.

#include "render/Group.h"

namespace quorvale {

class Clip : public Group {
public:
    Clip(const ClipDefinition& definition, ArtLibrary& art);

    int getCurrentFrame() const { return frame; }
    int getFrameCount() const { return definition.frames; }
    bool isPlaying() const { return playing; }

    // Of what the current frame shows, in whole pixels.
    int getWidth() const { return pixelsUnder(getBounds()).width(); }
    int getHeight() const { return pixelsUnder(getBounds()).height(); }

    void play() { playing = true; }
    void stop() { playing = false; }

    // A frame that the clip does not have stands for its first or its last.
    void gotoAndPlay(int number);
    void gotoAndStop(int number);

    void advanceFrame() override;

private:
    void arriveAt(int number);
    void show(int number);

    const ClipDefinition& definition;
    int frame = 0;
    bool playing = true;
};

} // namespace quorvale
