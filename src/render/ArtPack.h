#pragma once

// The file that the art tool writes and the art library reads: the length of the index, the index, and then the
// pictures. The index is a zlib stream, and each picture is coded apart, to be decoded only when it is wanted.
// In the index every number is four bytes, lowest first, and reals are single precision; a text or a list is its length
// and then its items.

#include "render/ClipDefinition.h"

#include <string>
#include <vector>

namespace quorvale {

// Pixels, stored once however many images show them.
struct PackedPicture {
    static constexpr int NO_BASE = -1;

    int width = 0;
    int height = 0;
    int step = 1;       // as in PictureForm
    int base = NO_BASE; // an earlier picture of the same size, if this one repeats parts of it
    int offset = 0;     // bytes from the end of the index
    int length = 0;
};

struct PackedImage {
    std::string name;
    int picture = 0;
    double originX = 0; // pixels from the top-left corner to the point by which a clip places the image
    double originY = 0;
};

struct ArtIndex {
    std::vector<PackedPicture> pictures;
    std::vector<PackedImage> images;
    std::vector<ClipDefinition> clips;
};

// The writer and the reader are both archives, so they cannot disagree about the order of the fields.

void transfer(auto& archive, PackedPicture& picture) {
    archive(picture.width, picture.height, picture.step, picture.base, picture.offset, picture.length);
}

void transfer(auto& archive, PackedImage& image) {
    archive(image.name, image.picture, image.originX, image.originY);
}

void transfer(auto& archive, TextStyle& style) {
    archive(style.box.left, style.box.top, style.box.right, style.box.bottom, style.size, style.lineHeight, style.align,
            style.verticalAlign, style.colour, style.colourBelow, style.outline, style.outlineWidth, style.shadow);
}

void transfer(auto& archive, Pose& pose) {
    archive(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.turn, pose.opacity, pose.visible);
}

void transfer(auto& archive, PoseKey& key) {
    archive(key.frame, key.pose, key.image);
}

void transfer(auto& archive, ChildDefinition& child) {
    archive(child.name, child.kind, child.keys, child.images, child.clip, child.children, child.style, child.text);
}

void transfer(auto& archive, ClipDefinition& clip) {
    archive(clip.name, clip.frames, clip.stops, clip.children);
}

void transfer(auto& archive, ArtIndex& index) {
    archive(index.pictures, index.images, index.clips);
}

} // namespace quorvale
