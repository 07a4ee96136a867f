/*
 * Wraps cairo and librsvg so that their failures, which come as status codes or error objects,
 * leave as ArtError.
 */
#include "art/Canvas.h"

#include "art/ArtError.h"

#include <librsvg/rsvg.h>

namespace quorvale::art {
namespace {

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw ArtError(cairo_status_to_string(status));
    }
}

void check(GError* error) {
    // The owner frees the error after the exception has copied its message; for null it does
    // nothing.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    if (error != nullptr) {
        throw ArtError(error->message);
    }
}

} // namespace

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* adopted) : cairo(cairo_create(adopted), cairo_destroy) {
    // The context holds its own reference to the surface, so this one is given up, and before the
    // check, which may throw. A surface that failed to load puts the context in an error state, so
    // one check covers both.
    cairo_surface_destroy(adopted);
    check(cairo_status(context()));
}

Canvas Canvas::readPng(const std::filesystem::path& file) {
    return within(file.string(), [&] { return Canvas(cairo_image_surface_create_from_png(file.c_str())); });
}

std::span<std::uint32_t> Canvas::pixels() const {
    // Cairo may still hold back drawing, which has to reach memory before the pixels are touched
    // directly.
    cairo_surface_flush(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

void Canvas::drawSvg(const std::string& svg, const std::string& onlyId) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // Must pass before the handle is used. It also proves that error is still null, as the next
    // call needs it to be.
    check(error);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    const std::string layer = "#" + onlyId;
    rsvg_handle_render_layer(handle.get(), cairo.get(), onlyId.empty() ? nullptr : layer.c_str(), &viewport, &error);
    check(error);
}

void Canvas::writePng(const std::filesystem::path& file) const {
    within(file.string(), [&] { check(cairo_surface_write_to_png(surface(), file.c_str())); });
}

} // namespace quorvale::art
