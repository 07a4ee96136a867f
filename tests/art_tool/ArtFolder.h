/*
 * A test fixture that gives each test a fresh temporary folder with a palette and a small drawing.
 * A test may add files with write, then calls build, which stores the recipe, renders the folder's
 * sources, packs them and opens the pack as a library. spell turns the top pixel row of a result
 * into letters, so that expectations can be written as short strings.
 */
#pragma once

// An art folder of a test's own, taken through the tool and the pack into an art library.

#include "art/PackWriter.h"
#include "art/Sources.h"
#include "embedded/font.h"
#include "render/ArtLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvale::art {

class ArtFolder : public testing::Test {
protected:
    ArtFolder() {
        // mkdtemp replaces the X's in the string itself, so `folder` holds the real path from here
        // on.
        if (mkdtemp(folder.data()) == nullptr) {
            throw std::runtime_error("cannot make " + folder);
        }
        write("palette.json", R"({"red": {"base": "#ff0000"}, "blue": {"base": "#0000ff"}})");
        // The view starts at x = -2, so the red square at x = 0 is the third of six pixels:
        // "..r...". Green would be the fourth but starts hidden.
        write("dots.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-2 0 6 1">
            <linearGradient id="paint"><stop stop-color="#FF0000"/></linearGradient>
            <g id="dots">
              <rect id="red" width="1" height="1" fill="url(#paint)"/>
              <rect id="green" x="1" width="1" height="1" style="display: none; fill: #00ff00"/>
            </g></svg>)svg");
    }

    ~ArtFolder() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(folder + "/" + name) << content;
    }

    ArtLibrary build(const std::string& recipe) {
        write("recipe.json", recipe);
        const Sources sources(folder);
        pack = writePack(sources.renderImages(), sources.clipDefinitions()).bytes;
        return {pack, embedded::font()};
    }

    // The top row, a letter for each pixel.
    static std::string spell(const Bitmap& picture) {
        // Alpha is the top byte and red the lowest. 'd' is red without saturation; 'f' is red at
        // opacity 0.2, with the colour multiplied by the alpha: 0.2 * 255 = 0x33.
        const std::map<Pixel, char> letters{{TRANSPARENT, '.'}, {0xff0000ff, 'r'}, {0xff00ff00, 'g'},
                                            {0xffff0000, 'b'},  {0xff363636, 'd'}, {0x33000033, 'f'}};
        std::string row;
        for (const Pixel pixel : picture.getPixels().first(picture.getWidth())) {
            row += letters.contains(pixel) ? letters.at(pixel) : '?';
        }
        return row;
    }

    std::string folder = testing::TempDir() + "art-XXXXXX";
    std::vector<std::uint8_t> pack;
};

} // namespace quorvale::art
