#pragma once

// A bucket character is grey until its bucket is lit, and has most of its images twice over.

#include <string>

namespace quorvale {

enum class Tint { Grey, Color };

template <class Thing>
struct Tinted {
    Thing grey;
    Thing color;

    const Thing& operator[](Tint tint) const { return tint == Tint::Grey ? grey : color; }
};

// Calls `make` with the word that stands for each tint in the names of images.
template <class Make>
auto inBothTints(const Make& make) -> Tinted<decltype(make(std::string()))> {
    return {make("Grey"), make("Color")};
}

} // namespace quorvale
