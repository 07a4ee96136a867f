#pragma once

// Where and when a recipe's value is read: the variables in force and the frame. A scope never changes; copies are
// cheap and share their variables. A variable is worked out by the scope that asks for it, so one that is defined at
// the top of a file can speak of the frame and of variables further in.

#include "art/Json.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvale::art {

struct Moment {
    int frame = 1;
    int first = 1;
    int last = 1;
};

class Scope {
public:
    [[nodiscard]] Scope with(Json variables) const;
    [[nodiscard]] Scope at(Moment when) const;
    [[nodiscard]] Scope delayed(double frames) const;

    // What "{name}" stands for; any other value stands for itself.
    [[nodiscard]] const Json& resolve(const Json& value) const;
    [[nodiscard]] double number(const Json& value) const;
    [[nodiscard]] std::string text(const Json& value) const;

private:
    struct Layer;

    [[nodiscard]] const Json* find(const std::string& name) const;
    [[nodiscard]] Scope deeper() const;
    [[nodiscard]] double variable(const std::string& name) const;
    [[nodiscard]] std::size_t currentKey(const Json& keys) const;
    [[nodiscard]] double interpolate(const Json& keys) const;
    [[nodiscard]] std::string fillIn(const std::string& pattern) const;
    [[nodiscard]] std::string placeholder(const std::string& content) const;

    std::shared_ptr<const Layer> innermost;
    Moment moment;
    double delay = 0;
    int depth = 0;
};

// Up to four decimals, and none for a whole number.
std::string formatNumber(double value);

} // namespace quorvale::art
