/*
 * Parses a JSON file that may hold comments; an unreadable file throws ArtError, malformed text
 * the parser's own exception.
 */
#include "art/Json.h"

#include "art/ArtError.h"

#include <fstream>

namespace quorvale::art {

Json readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw ArtError("cannot read " + file.string());
    }
    return Json::parse(stream, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

} // namespace quorvale::art
