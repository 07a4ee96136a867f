#pragma once

// Numbers on the intro and result screens. A digit holder is a child with a clip named "clip" in it, whose frames 1 to
// 9 show those digits and whose frame 10 shows 0. The holders of one number are counted from 1 at the ones.

#include "render/Clip.h"

#include <string>

namespace quorvale {

void showDigit(Clip& digitClip, int digit);

// The holders are at the path followed by 1, 2 and so on, and those above the highest digit are hidden. A value that is
// too long shows as all nines, and a negative one as 0. Gives the number of digits shown.
int showNumber(const Group& parent, const std::string& path, int holders, int value);

} // namespace quorvale
