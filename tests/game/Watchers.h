/*
 * Notes view and sound requests in public members, so that a test can run a game and then look up
 * what it asked for. GameWatcher hands out its own BoardWatcher, and the channels of AudioWatcher
 * write back into it. Both therefore have to outlive whatever uses them.
 */
#pragma once

// A board view, a game view and an audio output that remember what they are asked for.

#include "game/rules/NullGameView.h"
#include "platform/IAudioOut.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quorvale {

// Like the real views while nothing is drawn, it holds on to every object for good.
struct BoardWatcher : IBoardView {
    // Buckets have a list of their own, so countLive() and latest() never find them.
    void createBucketView(const std::shared_ptr<Bucket>& bucket) override { buckets.push_back(bucket); }
    void createBallView(const std::shared_ptr<const Ball>& ball) override { objects.push_back(ball); }
    void createPegView(const std::shared_ptr<const Peg>& peg) override { objects.push_back(peg); }
    void createBubblePegView(const std::shared_ptr<const BubblePeg>& peg) override { objects.push_back(peg); }
    void createBumperPegView(const std::shared_ptr<BumperPeg>& bumper) override { objects.push_back(bumper); }
    void createCarrotPartView(const std::shared_ptr<CarrotPart>& part) override { objects.push_back(part); }
    void createChiliPartView(const std::shared_ptr<ChiliPart>& part) override { objects.push_back(part); }

    int countLive(ObjectKind kind) const {
        // Removed objects stay in the list, so their flag has to be checked: three pegs with one
        // flagged count as 2.
        const auto matches = [&](const auto& object) { return object->kind() == kind && !object->removeFlag(); };
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), matches));
    }

    // Searches from the back and takes removed objects too. If the object found is not an Object,
    // the cast throws std::bad_cast.
    template <typename Object = BoardObject>
    const Object& latest(ObjectKind kind) const {
        const auto matches = [&](const auto& object) { return object->kind() == kind; };
        // Turns the reverse iterator into an index: a match at index 3 is 4 steps from rend(), and
        // 4 - 1 = 3. Without a match the result is -1, which becomes a huge index, so at() throws
        // std::out_of_range.
        return dynamic_cast<const Object&>(
            *objects.at(objects.rend() - std::find_if(objects.rbegin(), objects.rend(), matches) - 1));
    }

    std::vector<std::shared_ptr<Bucket>> buckets;
    std::vector<std::shared_ptr<const BoardObject>> objects;
};

struct GameWatcher : NullGameView {
    struct Label {
        BonusType type;
        int x;
        int y;

        bool operator==(const Label&) const = default;
    };

    IBoardView& createBoardView() override { return board; }
    // Only the address is kept, so gui is usable only while the model lives. The same goes for
    // sight.
    void createGUIView(GUI& model) override { gui = &model; }
    void createSight(const Sight& model) override { sight = &model; }
    void createPopView(Pop pop, Vec2 pos) override { pops.emplace_back(pop, pos); }
    // Both kinds of score pop share one list, value first, so a test cannot tell them apart there.
    void createScorePopView(Vec2 pos, int value) override { scores.emplace_back(value, pos); }
    void createBucketScorePopView(Vec2 pos, int value) override { scores.emplace_back(value, pos); }
    void createInGameBonusView(int x, int y, BonusType type) override { labels.push_back({type, x, y}); }
    void createPostLevelSignView(PostLevelSign sign) override { signs.push_back(sign); }

    int countLabels(BonusType type) const {
        return static_cast<int>(
            std::count_if(labels.begin(), labels.end(), [&](Label label) { return label.type == type; }));
    }

    BoardWatcher board;
    const GUI* gui = nullptr;
    const Sight* sight = nullptr;
    std::vector<std::pair<Pop, Vec2>> pops;
    std::vector<std::pair<int, Vec2>> scores;
    std::vector<Label> labels;
    std::vector<PostLevelSign> signs;
};

struct AudioWatcher : IAudioOut {
    using Names = std::vector<std::string>;

    struct Channel : IAudioChannel {
        Channel(AudioWatcher& out, std::string_view name) : out(out), name(name) {}
        // Letting go of a channel is what counts as stopping it.
        ~Channel() override { out.stopped.push_back(name); }
        void setTransform(SoundTransform transform) override { out.latest = transform; }

        AudioWatcher& out;
        std::string name;
    };

    bool hasSound(std::string_view /*name*/) const override { return true; }

    // loops and onComplete are dropped, so no sound ever reports its end.
    std::unique_ptr<IAudioChannel> play(std::string_view name, int /*loops*/, SoundTransform transform,
                                        std::function<void()> /*onComplete*/) override {
        started.emplace_back(name);
        latest = transform;
        return std::make_unique<Channel>(*this, name);
    }

    int countStarted(std::string_view name) const {
        return static_cast<int>(std::count(started.begin(), started.end(), name));
    }

    Names started;
    Names stopped;
    // Set by play() and by any channel, so it tells the last transform but not whose it was.
    SoundTransform latest;
};

// Chance that a test sets by hand.
struct FixedRandom : IRandomSource {
    double next() override { return value; }

    double value = 0;
};

} // namespace quorvale
