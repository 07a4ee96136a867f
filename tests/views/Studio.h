#pragma once

// A game view on the shipped art, filmed through the requests that its drawing buffer was given.

#include "embedded/artPack.h"
#include "embedded/font.h"
#include "game/views/GameView.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace quorvale {

// Images that show one after another, each for so many frames.
struct Hold {
    ImageRun images;
    int frames = 1;
};

// Stands for a frame with nothing at the depth that is filmed.
constexpr const char* NOTHING = "nothing";

class Studio : public IReceiver, public IRandomSource {
public:
    static ArtLibrary& art() {
        static ArtLibrary library(embedded::artPack(), embedded::font());
        return library;
    }

    static CarrotPictures& carrots() {
        static CarrotPictures pictures(art());
        return pictures;
    }

    // The library keeps equal images as one, which therefore goes by the first of their names.
    static std::string nameOf(const Bitmap& image) {
        static const auto names = [] {
            std::map<const Bitmap*, std::string> all;
            for (const PackedImage& packed : art().getIndex().images) {
                all.emplace(&art().getImage(packed.name), packed.name);
            }
            return all;
        }();
        return names.contains(&image) ? names.at(&image) : "composed";
    }

    static std::string firstNameOf(const std::string& name) {
        return name == NOTHING || name == "composed" ? name : nameOf(art().getImage(name));
    }

    static Vec2 centreOf(const BufferedData& request) {
        return {request.x + request.image->getWidth() / 2.0, request.y + request.image->getHeight() / 2.0};
    }

    void messageReceiver(Message /*message*/, const MessageData& /*data*/) override {}

    // Once the script has run out, nobody blinks or waves.
    double next() override {
        if (luck.empty()) {
            return 0.5;
        }
        const double value = luck.front();
        luck.pop_front();
        return value;
    }

    void run(int frames, int ticksPerFrame = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            view.render(tick += ticksPerFrame);
        }
    }

    // In the last frame, from the bottom up. The backdrop does not count.
    std::vector<BufferedData> drawnAt(double depth) const {
        std::vector<BufferedData> found;
        for (const BufferedData& request : view.getBuffer().getDrawn().subspan(1)) {
            if (std::abs(request.depth - depth) < 1e-9) {
                found.push_back(request);
            }
        }
        return found;
    }

    bool drew(const std::string& name, Vec2 corner, double depth) const {
        return std::ranges::any_of(drawnAt(depth), [&](const BufferedData& request) {
            return nameOf(*request.image) == firstNameOf(name) && corner == Vec2{request.x, request.y};
        });
    }

    // Runs as many frames as the script lasts, and holds the topmost image at the depth against it.
    void expectFilm(double depth, const std::vector<Hold>& script, int ticksPerFrame = 1) {
        std::vector<std::string> expected;
        for (const Hold& hold : script) {
            for (const std::string& name : hold.images.names()) {
                expected.insert(expected.end(), hold.frames, firstNameOf(name));
            }
        }
        std::vector<std::string> seen;
        while (seen.size() < expected.size()) {
            run(1, ticksPerFrame);
            const auto drawn = drawnAt(depth);
            seen.push_back(drawn.empty() ? NOTHING : nameOf(*drawn.back().image));
        }
        EXPECT_EQ(seen, expected);
    }

    std::deque<double> luck;
    int tick = 1000;
    PegPhysics world;
    GameData gameData{"<gamedata/>"};
    GameView view{gameData, art(), carrots(), *this, 0, 0};
    IBoardView& board = view.createBoardView();
};

} // namespace quorvale
