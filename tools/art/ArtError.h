#pragma once

// A mistake in the art's sources. As it travels up, each level puts its own name in front, so that the message reads
// as a path: "pegs/pegs.json: images[2]: pegHit3: parts: body: turn: unknown variable 'j'".

#include <stdexcept>
#include <string>

namespace quorvale::art {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

auto within(const std::string& place, const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ArtError(place + ": " + error.what());
    }
}

} // namespace quorvale::art
