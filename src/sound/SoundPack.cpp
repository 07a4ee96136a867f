/*
 * Writes and reads the pack's format, in which the size in a heading tells where the next heading
 * begins.
 */
#include "sound/SoundPack.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quorvale {

// The name must be free of white space, at which the reader would end it.
void appendToSoundPack(std::ostream& pack, std::string_view name, std::string_view file) {
    pack << name << ' ' << file.size() << '\n' << file;
}

SoundFiles readSoundPack(std::span<const std::uint8_t> pack) {
    SoundFiles files;
    while (!pack.empty()) {
        const std::string heading(pack.begin(), std::find(pack.begin(), pack.end(), '\n'));
        // The limit covers a heading without a line break after it.
        pack = pack.subspan(std::min(heading.size() + 1, pack.size()));
        std::string name;
        std::size_t size = 0;
        if (!(std::istringstream(heading) >> name >> size) || size > pack.size()) {
            throw std::runtime_error("The sound pack is damaged");
        }
        files.emplace(name, pack.first(size));
        pack = pack.subspan(size);
    }
    return files;
}

} // namespace quorvale
