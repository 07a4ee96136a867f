#pragma once

// A cairo surface with its drawing context, clear at first.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace quorvale::art {

class Canvas {
public:
    Canvas(int width, int height);
    static Canvas readPng(const std::filesystem::path& file);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface()); }
    [[nodiscard]] cairo_t* context() const { return cairo.get(); }
    [[nodiscard]] cairo_surface_t* surface() const { return cairo_get_target(context()); }
    // Premultiplied 0xAARRGGBB, row after row.
    [[nodiscard]] std::span<std::uint32_t> pixels() const;

    // Fills the canvas with the document, or with just one part of it if an id is given.
    void drawSvg(const std::string& svg, const std::string& onlyId);
    void writePng(const std::filesystem::path& file) const;

private:
    explicit Canvas(cairo_surface_t* adopted);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo;
};

} // namespace quorvale::art
