#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace quorvale::art {

// Keys keep their order, which is the order of poses and of repeats.
using Json = nlohmann::ordered_json;

Json readJson(const std::filesystem::path& file);

} // namespace quorvale::art
