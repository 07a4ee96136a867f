/*
 * Lays PNGs out in rows on one sheet, each with its name beneath. makeContactSheet works in two
 * passes: it first reads and measures every image and fixes its place, and only then, when the
 * extent is known, creates the canvas and draws. The sheet is therefore as large as its contents
 * need, and the given width only decides where rows wrap. Measuring and drawing share one font
 * setting so that labels fit the room reserved for them.
 */
#include "art/ContactSheet.h"

#include "art/ArtError.h"
#include "art/Palette.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>

namespace quorvale::art {
namespace {

// Painted behind each image, so that its transparent parts and its bounds show against the sheet.
constexpr Colour CELL = 0x164556;
constexpr Colour LABEL = 0xa9c4c8;
constexpr int GAP = 6;
constexpr int LABEL_SIZE = 11;

// The image keeps its own size; x and y are the top left corner on the sheet, in sheet pixels with
// the zoom already counted.
struct Cell {
    std::string name;
    Canvas image;
    int x = 0;
    int y = 0;
};

// The pattern is tested against the name without its extension, so it should not end in .png.
// Directory order is unspecified, hence the sort. A pattern that matches nothing is an error
// rather than an empty row.
std::vector<std::string> matchingNames(const std::filesystem::path& folder, const std::string& pattern) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() == ".png" && fnmatch(pattern.c_str(), item.path().stem().c_str(), 0) == 0) {
            names.push_back(item.path().stem().string());
        }
    }
    if (names.empty()) {
        throw ArtError("no image matches '" + pattern + "'");
    }
    // Frame 2 comes before frame 10.
    std::ranges::sort(names, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

void selectLabelFont(cairo_t* context) {
    cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, LABEL_SIZE);
}

// Cairo measures text only through a context, so a one-pixel canvas supplies one. The cast drops
// less than a pixel, which the gap absorbs.
int labelWidth(const std::string& name) {
    const Canvas scratch(1, 1);
    selectLabelFont(scratch.context());
    cairo_text_extents_t extents{};
    cairo_text_extents(scratch.context(), name.c_str(), &extents);
    return static_cast<int>(extents.x_advance);
}

void setColour(cairo_t* context, Colour colour) {
    const auto [red, green, blue] = channelsOf(colour);
    cairo_set_source_rgb(context, red, green, blue);
}

void drawCell(cairo_t* context, const Cell& cell, int zoom) {
    setColour(context, LABEL);
    // Cairo places text by its baseline, so the label's height is added: a 50 pixel image at y 6
    // and zoom 2 has its baseline at 6 + 100 + 11 = 117. The label comes before the scaling and so
    // is not enlarged.
    cairo_move_to(context, cell.x, cell.y + cell.image.height() * zoom + LABEL_SIZE);
    cairo_show_text(context, cell.name.c_str());

    cairo_save(context);
    cairo_translate(context, cell.x, cell.y);
    cairo_scale(context, zoom, zoom);
    cairo_rectangle(context, 0, 0, cell.image.width(), cell.image.height());
    setColour(context, CELL);
    // Keeps the rectangle as the path, so that the second fill paints the image over the same
    // area.
    cairo_fill_preserve(context);
    cairo_set_source_surface(context, cell.image.surface(), 0, 0);
    // The filter belongs to the current source, so it must be set after the surface becomes that
    // source.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
    cairo_fill(context);
    cairo_restore(context);
}

} // namespace

Canvas makeContactSheet(const std::filesystem::path& folder, const std::vector<std::string>& patterns, int zoom,
                        int width) {
    std::vector<Cell> cells;
    int right = 0;
    int bottom = GAP;
    for (const std::string& pattern : patterns) {
        int x = GAP;
        int y = bottom;
        for (const std::string& name : matchingNames(folder, pattern)) {
            Canvas image = Canvas::readPng(folder / (name + ".png"));
            // A 40 pixel image at zoom 2 with a 95 pixel label takes max(80, 95) + 6 = 101.
            const int cellWidth = std::max(image.width() * zoom, labelWidth(name)) + GAP;
            // bottom is the lowest edge so far, so a new row clears even the tallest cell above
            // it. A cell wider than the sheet's limit still gets a row and makes the sheet wider.
            if (x + cellWidth > width) {
                x = GAP;
                y = bottom;
            }
            right = std::max(right, x + cellWidth);
            bottom = std::max(bottom, y + image.height() * zoom + LABEL_SIZE + GAP);
            cells.push_back({name, std::move(image), x, y});
            x += cellWidth;
        }
    }

    Canvas sheet(right, bottom);
    setColour(sheet.context(), DUSK);
    cairo_paint(sheet.context());
    selectLabelFont(sheet.context());
    for (const Cell& cell : cells) {
        drawCell(sheet.context(), cell, zoom);
    }
    return sheet;
}

} // namespace quorvale::art
