#pragma once

// Works out every frame of a recipe's clip, and keeps for each child the frames in which its pose changes.

#include "art/Entry.h"
#include "art/Palette.h"
#include "render/ClipDefinition.h"

namespace quorvale::art {

ClipDefinition bakeClip(const Entry& entry, const Palette& palette);

} // namespace quorvale::art
