#pragma once

// What all instances of a clip share. The art tool has worked out every frame, so playing is only looking up.

#include "render/Pose.h"
#include "render/TextStyle.h"

#include <string>
#include <vector>

namespace quorvale {

// A child's pose from one frame until the next key.
struct PoseKey {
    int frame = 1;
    Pose pose;
    int image = 0; // an index into the child's images
};

enum class ChildKind { Image, Clip, Group, Text };

struct ChildDefinition {
    std::string name;
    ChildKind kind = ChildKind::Group;
    std::vector<PoseKey> keys; // by rising frame, from frame 1

    // Of the rest, only what belongs to the kind is filled.
    std::vector<std::string> images;
    std::string clip;
    std::vector<ChildDefinition> children;
    TextStyle style;
    std::string text;
};

struct ClipDefinition {
    std::string name;
    int frames = 1;
    std::vector<int> stops;
    std::vector<ChildDefinition> children;
};

} // namespace quorvale
