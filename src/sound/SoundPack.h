#pragma once

// Many Ogg Vorbis files as one run of bytes that the program can embed. Each follows a line of text that gives its
// name and its size: "shoot_sound 7012".

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quorvale {

// The files by name. They point into the pack, which must outlive them.
using SoundFiles = std::map<std::string, std::span<const std::uint8_t>, std::less<>>;

void appendToSoundPack(std::ostream& pack, std::string_view name, std::string_view file);

// Throws std::runtime_error when the pack is damaged.
SoundFiles readSoundPack(std::span<const std::uint8_t> pack);

} // namespace quorvale
