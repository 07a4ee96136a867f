#pragma once

// Where the mixer gets its samples.

#include "sound/AudioFormat.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace quorvale {

// A position in one sound. It must not outlive its library.
class ISoundReader {
public:
    virtual ~ISoundReader() = default;

    // Answers how many frames it has filled: all of them, unless the sound has ended.
    virtual std::size_t read(std::span<StereoFrame> frames) = 0;

    // Goes from the end back to the start.
    virtual void rewind() = 0;
};

class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;
    virtual bool contains(std::string_view name) const = 0;

    // Null when there is no such sound or it cannot be decoded. May be called while another thread uses the readers.
    virtual std::unique_ptr<ISoundReader> open(std::string_view name) = 0;
};

} // namespace quorvale
