#pragma once

// Reads a score file, whose format docs/assets.md describes. A file holds one sound or a family of them: what stands
// before its first "sound" line is where each of them starts from.

#include "Score.h"

#include <istream>
#include <string>
#include <vector>

namespace quorvale {

// Throws a ScoreError, naming the file and the line, at the first mistake.
std::vector<Score> readScores(std::istream& text, const std::string& fileName);

} // namespace quorvale
