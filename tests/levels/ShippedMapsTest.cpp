/*
 * Checks the maps that come with the game against their plans and against rules for all banks.
 * forEachMap() visits the maps in order and labels failures with bank and slot. The first four
 * banks are compared with PLANS, the later ones with looser limits on size, movement and speed.
 * For the overlap test, Solid has the game's own classes build the edges of carrots and chilies,
 * so that the shapes compared are the ones a ball can hit.
 */
#include "levels/ShippedMaps.h"

#include "game/objects/CarrotPart.h"
#include "game/objects/Chili.h"
#include "game/objects/Peg.h"
#include "pegphysics/ComplexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace quorvale {

namespace {

using Type = MapObjectType;

constexpr std::size_t MAPS_PER_BANK = 10;
// PLANS has one row for each slot of these banks, 4 * 10 = 40, and is indexed by (bank - 1) *
// MAPS_PER_BANK + slot. Its rows must stay complete and in order.
constexpr std::size_t PLANNED_BANKS = 4;

// The edges belong to the area. y grows downwards, so top is the smaller number.
struct Extent {
    double left;
    double right;
    double top;
    double bottom;

    [[nodiscard]] bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const Extent&) const = default;
};

// Bounds for maps whose plan gives no extent and for the banks without a plan.
constexpr Extent POSITIONS{20, 725, 33, 563};
// Applies to the far end of a path, which is the position plus dx and dy.
constexpr Extent PATH_ENDS{15, 739, 72, 528};

// The order here is the order of the columns in Plan::counts. A type moved or inserted here shifts
// the meaning of every row in PLANS.
constexpr std::array COUNTED_TYPES{Type::Peg,
                                   Type::BubblePeg,
                                   Type::BumperPeg,
                                   Type::SplitPeg,
                                   Type::CarrotPart,
                                   Type::CarrotHeadPart,
                                   Type::CarrotTailPart,
                                   Type::Chili,
                                   Type::CarrotPartStraight,
                                   Type::MiniChili};

// Banks are numbered from 1 and slots from 0, like the map files.
struct Plan {
    std::size_t bank;
    std::size_t slot;
    // One number for each entry of COUNTED_TYPES: the first row has 161 pegs, 6 bubble pegs and,
    // in the sixth column, 7 carrot heads.
    std::array<int, COUNTED_TYPES.size()> counts;
    // Objects that have a path and a wholeSpeed() other than 0.
    int moving;
    // Pegs that have a path but are too slow to leave its start.
    int stalled;
    int nameLength;
    // Met exactly, in place of the common bounds.
    std::optional<Extent> extent = std::nullopt;
};

// clang-format off
constexpr auto PLANS = std::to_array<Plan>({
    {1, 0, {161,  6,  2,  1,  0,  7,  0,  2,  0,  0},   0,   0, 10},
    {1, 1, { 24,  8,  6,  1, 27,  2,  2,  2,  0,  0},   0,   0, 11},
    {1, 2, { 43,  7,  2,  1,  6,  3,  1,  2,  9,  0},   0,   0, 13},
    {1, 3, { 64,  8,  2,  1,  8,  2,  0,  0, 11,  6},   0,   0,  8},
    {1, 4, { 55,  7,  0,  1,  0,  0,  0,  7,  0,  0},   0,   0, 14},
    {1, 5, { 63, 10,  8,  1,  3,  1,  1,  2,  3,  0},   0,   0, 14},
    {1, 6, { 50, 10,  5,  1, 28, 12,  0,  1,  0,  0},   0,   0, 12},
    {1, 7, { 77,  6, 12,  1,  0,  2,  2,  1,  8,  3},   0,   0,  7},
    {1, 8, { 39,  4,  1,  1, 86,  1,  1,  0,  0,  0},   0,   0, 10},
    {1, 9, { 72,  6,  1,  1,  0,  0,  0,  2,  0,  0},   0,  52, 11},
    {2, 0, { 40,  9,  2,  1, 16,  3,  1,  2,  0,  0},   0,  25, 12},
    {2, 1, { 47,  5,  2,  1,  8,  2,  2,  2, 10,  0},   0,  15, 12},
    {2, 2, { 45,  4,  2,  1, 18,  2,  2,  1,  4,  0},   0,  49, 14},
    {2, 3, { 42,  8,  0,  0,  0,  0,  0, 20,  0,  0},   0,   0, 12},
    {2, 4, { 98,  6,  0,  1, 48,  0,  0,  0,  0,  0},  36,   0, 13},
    {2, 5, { 88,  7,  1,  1,  4,  1,  1,  1, 20,  0},   0,   0, 13},
    {2, 6, {112,  6,  3,  1, 14,  1,  1,  0,  0,  0},  56,   0, 11},
    {2, 7, {201,  4,  2,  3,  0,  4,  4,  0, 12,  0}, 168,   0, 18},
    {2, 8, {112, 12,  0,  0,  0,  3,  3,  0, 24,  0},   0,   0, 10},
    {2, 9, {130,  4,  2,  1, 16,  0,  0,  2,  0,  0},   0,   0,  6},
    {3, 0, {107,  6,  0,  0,  0,  9,  9,  2, 74,  0},   0,   0,  8, Extent{ 35, 727, 126, 486}},
    {3, 1, { 52,  6,  1,  1, 64, 16, 16,  0,  0,  0},   0,   0, 15, Extent{ 35, 719, 126, 486}},
    {3, 2, {101,  5,  4,  1,  8,  2,  2,  0,  0,  0},   0,   0, 11, Extent{ 35, 719,  80, 548}},
    {3, 3, {156, 12,  0,  0,  0,  0,  0,  3,  0,  0},   0,   0, 14, Extent{ 17, 737, 144, 450}},
    {3, 4, { 99,  6,  3,  1, 13,  3,  3,  3,  3,  0},   0,   0, 15, Extent{ 71, 719, 137, 540}},
    {3, 5, { 90,  0,  2,  1, 16,  2,  2,  2, 26,  0},  48,   0,  8, Extent{ 35, 701,  91, 571}},
    {3, 6, { 88, 13,  3,  2,  0,  0,  0,  2,  0,  0},   0,   0, 11, Extent{ 53, 701, 180, 513}},
    {3, 7, {116,  6,  0,  0, 32,  0,  0,  2,  0,  0},   0,   0,  5, Extent{ 35, 719,  36, 564}},
    {3, 8, { 80, 20,  0,  1,  0,  0,  0,  2,  0,  0},  60,   0, 10, Extent{ 35, 719, 198, 540}},
    {3, 9, { 88,  3,  2,  1,  0,  3,  3,  3, 20,  0},   0,   0, 12, Extent{ 39, 705,  90, 480}},
    {4, 0, {107, 28, 12,  2,  0,  0,  0,  0,  0,  1},  28,   0, 14, Extent{ 17, 737,  46, 468}},
    {4, 1, { 78,  0,  0,  1,  0,  2,  2,  2,  4,  5},   0,   0, 15, Extent{ 35, 719, 180, 522}},
    {4, 2, { 90,  8,  0,  2, 32,  0,  0,  4,  0,  0},  78,   0,  5, Extent{ 91, 663,  99, 540}},
    {4, 3, { 81,  6,  4,  1, 16,  1,  1,  1, 10,  2},   0,   0,  7, Extent{ 58, 665,  72, 558}},
    {4, 4, { 50, 26,  0,  1,  0,  2,  2,  0, 46,  2},   0,   0, 11, Extent{ 29, 725, 257, 470}},
    {4, 5, { 91,  8,  2,  0,  0,  0,  0,  0,  0,  2},   0,   0, 10, Extent{ 53, 701,  90, 522}},
    {4, 6, { 40,  4,  2,  1, 33,  2,  6,  2, 41,  0},   0,   0, 12, Extent{ 40, 716,  72, 524}},
    {4, 7, {112, 10,  1,  1, 12,  2,  0,  2,  2,  2},   0,   0, 12, Extent{ 35, 719,  90, 522}},
    {4, 8, { 60, 10,  2,  1,  0,  0,  0,  3,  0,  6},   0,   0, 16, Extent{ 35, 719, 162, 522}},
    {4, 9, { 70, 12,  5,  0,  0,  1,  1,  0,  3,  2},   0,   0, 19, Extent{ 35, 719, 191, 497}},
});
// clang-format on

const MapRecord& mapAt(std::size_t bank, std::size_t slot) {
    // The - 1 turns the bank number into an index. Nothing is checked here, so callers must keep
    // bank from 1 up and slot below the size of the bank.
    return shippedMaps()[bank - 1][slot];
}

template <typename Visit>
void forEachMap(Visit visit) {
    for (std::size_t bank = 1; bank <= MAP_BANK_COUNT; ++bank) {
        // mapAt() does not check the slot, so the size is checked first. ASSERT leaves only this
        // function: the later banks are skipped, but the calling test goes on.
        ASSERT_EQ(shippedMaps()[bank - 1].size(), MAPS_PER_BANK);
        for (std::size_t slot = 0; slot < MAPS_PER_BANK; ++slot) {
            // Failures inside visit then name their map, so the visitors need not do it.
            SCOPED_TRACE(testing::Message() << "bank" << bank << "/" << slot << ".json");
            visit(bank, slot, mapAt(bank, slot));
        }
    }
}

template <typename Range, typename Predicate>
int countIf(const Range& range, Predicate predicate) {
    return static_cast<int>(std::count_if(range.begin(), range.end(), predicate));
}

int countOf(const MapRecord& map, Type type) {
    return countIf(map.objects, [type](const MapObject& object) { return object.t == type; });
}

// In characters: the continuation bytes of UTF-8 do not count.
int nameLength(const MapRecord& map) {
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 turns into 0x80. The letter ş
    // is 0xC5 0x9F: the first byte gives 0xC0 and counts, the second gives 0x80 and does not,
    // which makes one character. A map without a name has length 0.
    return countIf(map.name.value_or(""),
                   [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; });
}

bool hasPath(const MapObject& object) {
    return object.dx != 0 || object.dy != 0;
}

bool moves(const MapObject& object) {
    // A path alone is not enough: with a wholeSpeed() of 0 the object stays at its start. Such
    // objects count as still, so the overlap test includes them.
    return hasPath(object) && object.wholeSpeed() != 0;
}

bool isCarrot(Type type) {
    return type == Type::CarrotPart || type == Type::CarrotPartStraight || type == Type::CarrotHeadPart ||
           type == Type::CarrotTailPart;
}

// It lies behind the walls, so that its map never gives the bonus for clearing the board.
constexpr MapObject UNREACHABLE_BUBBLE{Type::BubblePeg, 0, -18};

Extent extentOf(const MapRecord& map) {
    // Starts from the first object, so the map must have one. Starting from zeros would pull left
    // and top to 0 in maps that lie further in.
    Extent extent{map.objects[0].x, map.objects[0].x, map.objects[0].y, map.objects[0].y};
    for (const MapObject& object : map.objects) {
        extent = {std::min(extent.left, object.x), std::max(extent.right, object.x), std::min(extent.top, object.y),
                  std::max(extent.bottom, object.y)};
    }
    return extent;
}

TEST(ShippedMaps, TheFirstFourBanksKeepToTheirPlans) {
    for (const Plan& plan : PLANS) {
        SCOPED_TRACE(testing::Message() << "bank" << plan.bank << "/" << plan.slot << ".json");
        const MapRecord& map = mapAt(plan.bank, plan.slot);
        // Takes its type from the plan, so both arrays have the same length and can be compared
        // whole.
        decltype(plan.counts) counts{};
        std::transform(COUNTED_TYPES.begin(), COUNTED_TYPES.end(), counts.begin(),
                       [&map](Type type) { return countOf(map, type); });

        EXPECT_EQ(counts, plan.counts);
        EXPECT_EQ(countIf(map.objects, moves), plan.moving);
        // Bank 1, slot 9 shows the difference: no object moves, yet 52 have a path.
        EXPECT_EQ(countIf(map.objects, hasPath), plan.moving + plan.stalled);
        EXPECT_EQ(nameLength(map), plan.nameLength);
        // The bounds are compared exactly, so shifting the outermost object even slightly fails
        // here.
        EXPECT_TRUE(!plan.extent || extentOf(map) == *plan.extent);
    }
}

TEST(ShippedMaps, LandmarksStandUnderTheirKeys) {
    struct Landmark {
        std::size_t bank;
        std::size_t slot;
        // The index of the object in its map.
        std::size_t key;
        MapObject object;
    };
    // The values are type, x, y, rotation, dx, dy and speed, and those left out keep their
    // defaults. The peg at 539, 324 thus has a path that leads 60 down.
    constexpr auto LANDMARKS = std::to_array<Landmark>({
        {3, 0, 0, {Type::Peg, 395, 270}},
        {3, 5, 52, {Type::Peg, 539, 324, 0, 0, 60, 1}},
        {3, 8, 14, {Type::BubblePeg, 35, 198, 0, 0, 25, 1}},
        {3, 8, 20, {Type::Peg, 53, 378, 0, 27, 0, 1}},
        {3, 8, 21, {Type::Peg, 125, 378, 0, -27, 0, 1}},
        {3, 9, 0, {Type::Chili, 377, 126}},
        {3, 2, 75, {Type::CarrotHeadPart, 233, 368, -90}},
        {3, 2, 77, {Type::CarrotPart, 231, 400, 90}},
        {3, 2, 78, {Type::CarrotPart, 221, 434, -90}},
        {3, 2, 79, {Type::CarrotPart, 221, 469, -112.5}},
        {3, 2, 80, {Type::CarrotPart, 232, 504, 67.5}},
        {3, 2, 81, {Type::CarrotTailPart, 234, 536, 90}},
        {4, 5, 0, {Type::Peg, 197, 342}},
        {4, 2, 57, {Type::Peg, 91, 323, 0, -45, -13, 1}},
        {4, 0, 6, {Type::BubblePeg, 179, 342, 0, 0, -190, 4}},
        {4, 2, 0, {Type::CarrotPart, 215, 253}},
        {4, 2, 1, {Type::CarrotPart, 248, 267, 22.5}},
        {4, 8, 0, {Type::Chili, 377, 162}},
        {4, 1, 7, {Type::MiniChili, 377, 288}},
        {4, 9, 87, {Type::CarrotTailPart, 377, 371, -90}},
        {4, 9, 88, {Type::CarrotPartStraight, 377, 400, -90}},
        {4, 9, 89, {Type::CarrotPartStraight, 377, 429, -90}},
        {4, 9, 90, {Type::CarrotPartStraight, 377, 458, -90}},
        {4, 9, 91, {Type::CarrotHeadPart, 377, 486, 90}},
    });
    for (const auto& [bank, slot, key, object] : LANDMARKS) {
        // Compares whole objects at fixed places, so an inserted or reordered entry shows up here
        // even if all counts stay right.
        EXPECT_TRUE(mapAt(bank, slot).objects[key] == object) << "bank" << bank << "/" << slot << ".json, key " << key;
    }
    // Exactly one, since the bounds test below lets every object of this map pass that equals it.
    EXPECT_EQ(countIf(mapAt(1, 7).objects, [](const MapObject& object) { return object == UNREACHABLE_BUBBLE; }), 1);
}

TEST(ShippedMaps, ObjectsAndTheirPathsStayInBounds) {
    forEachMap([](std::size_t bank, std::size_t slot, const MapRecord& map) {
        // The bank has to be tested first: PLANS ends after 40 rows, and bank 5, slot 0 would ask
        // for index 40.
        const bool hasOwnExtent = bank <= PLANNED_BANKS && PLANS[(bank - 1) * MAPS_PER_BANK + slot].extent;
        // A map with an extent of its own is measured against itself here, as the plan test
        // already compares that extent exactly. Its path ends still have fixed limits.
        const Extent positions = hasOwnExtent ? extentOf(map) : POSITIONS;
        const Extent pathEnds = hasOwnExtent ? Extent{35, 719, 48, 546} : PATH_ENDS;
        for (const MapObject& object : map.objects) {
            const bool isHidden = bank == 1 && slot == 7 && object == UNREACHABLE_BUBBLE;
            EXPECT_TRUE(isHidden || positions.holds(object.x, object.y)) << object.x << ", " << object.y;
            // For the peg at 91, 323 with dx -45 and dy -13 the end is 46, 310, which lies inside
            // 35 to 719 and 48 to 546.
            EXPECT_TRUE(!hasPath(object) || pathEnds.holds(object.x + object.dx, object.y + object.dy))
                << object.x << ", " << object.y;
            // A path without a speed fails, and so does a speed without a path.
            EXPECT_EQ(hasPath(object), object.s != 0) << object.x << ", " << object.y;
        }
    });
}

TEST(ShippedMaps, TheLaterBanksAreWellStockedAndLively) {
    int lively = 0;
    forEachMap([&lively](std::size_t bank, std::size_t /*slot*/, const MapRecord& map) {
        if (bank <= PLANNED_BANKS) {
            return;
        }
        EXPECT_GE(map.objects.size(), 70U);
        EXPECT_LE(map.objects.size(), 230U);
        EXPECT_GE(countOf(map, Type::Peg), 40);
        // Speeds must be whole here. As a path also needs a speed other than 0, no object of these
        // banks can stall at its start.
        EXPECT_EQ(countIf(map.objects, [](const MapObject& object) { return object.s != object.wholeSpeed(); }), 0);
        // Counts maps and not objects: a map with 50 moving pegs adds 1.
        lively += countIf(map.objects, moves) > 0 ? 1 : 0;
    });
    EXPECT_GE(lively, 15);
}

TEST(ShippedMaps, NamesAreShortAndDistinct) {
    std::set<std::string_view> names;
    forEachMap([&names](std::size_t /*bank*/, std::size_t /*slot*/, const MapRecord& map) {
        // A missing name has length 0 and fails here.
        EXPECT_GE(nameLength(map), 5);
        EXPECT_LE(nameLength(map), 19);
        // insert() reports false for a name that is already in the set.
        EXPECT_TRUE(names.insert(map.name.value_or("")).second);
    });
}

// What a ball can hit of an object: a circle about its position, or the edges that the game builds for it.
class Solid : private IReceiver {
public:
    // Builds carrots and chilies in a world of their own and copies the edges. World and parts are
    // gone when the constructor ends, so no member may point into them.
    explicit Solid(const MapObject& entry) : object(entry), centre{entry.x, entry.y} {
        PegPhysics world;
        // Circles set radius and have no outlines. Carrots and chilies get outlines and keep
        // radius 0, which shrinks their circle to a point. Types without a case, such as SplitPeg,
        // are measured as the circle of a peg.
        switch (entry.t) {
        case Type::CarrotPart: addCarrotPart(ObjectKind::CarrotPart, world); break;
        case Type::CarrotPartStraight: addCarrotPart(ObjectKind::CarrotPartStraight, world); break;
        case Type::CarrotHeadPart: addCarrotPart(ObjectKind::CarrotHeadPart, world); break;
        case Type::CarrotTailPart: addCarrotPart(ObjectKind::CarrotTailPart, world); break;
        case Type::Chili: addChili(ObjectKind::Chili, world); break;
        case Type::MiniChili: addChili(ObjectKind::MiniChili, world); break;
        case Type::BumperPeg: radius = BumperPeg::DIAMETER / 2.0; break;
        default: radius = Peg::DIAMETER / 2.0; break;
        }
    }

    // How many pixels this reaches into the other; negative if it keeps clear.
    [[nodiscard]] double depthIn(const Solid& other) const {
        // For two circles this is the sum of the radii minus the distance of the centres: radii of
        // 9 and 9 with centres 17 apart give 1.
        double depth = radius - other.distanceTo(centre);
        for (const Outline& outline : outlines) {
            for (const ComplexObject::Edge& edge : outline) {
                // Only the start and the middle of each edge are sampled. A corner of the other
                // object that pokes in between them is missed here but found from the other side,
                // so callers need the larger value of both directions.
                const Vec2 middle = edge.line.p1().lerp(edge.line.p2(), 0.5);
                depth = std::max({depth, -other.distanceTo(edge.line.p1()), -other.distanceTo(middle)});
            }
        }
        return depth;
    }

    MapObject object;

private:
    using Outline = std::vector<ComplexObject::Edge>;

    // The constructors of the parts ask for a receiver. No game runs here, so messages are
    // dropped.
    void messageReceiver(Message /*message*/, const MessageData& /*data*/) override {}

    void addCarrotPart(ObjectKind kind, PegPhysics& world) {
        // The part is a temporary that lives just long enough for addOutline() to copy its edges.
        addOutline(CarrotPart(kind, *this, world, centre, object.rotationType()));
    }

    void addChili(ObjectKind kind, PegPhysics& world) {
        const Chili::Whole chili = Chili::create(kind, *this, world, centre);
        // Each part gets an outline of its own, since distanceTo() decides for one closed shape at
        // a time whether a point is inside.
        for (const auto& part : chili.parts) {
            addOutline(*part);
        }
    }

    void addOutline(const BoardObject& part) {
        // A part whose physic object is null or of another type adds no outline.
        if (const auto* shape = dynamic_cast<const ComplexObject*>(part.getPhysicObject())) {
            outlines.emplace_back(shape->edges().begin(), shape->edges().end());
        }
    }

    // Negative inside.
    [[nodiscard]] double distanceTo(Vec2 point) const {
        // Begins with the circle: with a radius of 9, a point 5 away from the centre gets -4.
        double distance = centre.distance(point) - radius;
        for (const Outline& outline : outlines) {
            double nearest = std::numeric_limits<double>::infinity();
            bool isInside = true;
            for (const ComplexObject::Edge& edge : outline) {
                const Vec2 away = point - edge.line.closestPoint(point);
                nearest = std::min(nearest, away.length());
                // Inside means behind every edge, with the normals pointing outwards. That works
                // for convex outlines; in a dented one, a point inside can lie in front of some
                // edge.
                isInside = isInside && away.dot(edge.normal) < 0;
            }
            // The smallest value wins, so lying inside one outline is enough to make the result
            // negative.
            distance = std::min(distance, isInside ? -nearest : nearest);
        }
        return distance;
    }

    Vec2 centre;
    double radius = 0;
    std::vector<Outline> outlines;
};

double allowedOverlap(std::size_t bank, std::size_t slot, Type a, Type b) {
    constexpr double ROUNDING = 0.01;
    constexpr double CARROT_JOINT = 4.5;
    constexpr double BUMPER_ROW = 4;
    constexpr double STALK_ON_BRANCH = 1;
    // minmax puts both pairs in the same order, so a Chili and a SplitPeg match whichever of them
    // comes first.
    const auto isPair = [a, b](Type first, Type second) { return std::minmax(a, b) == std::minmax(first, second); };

    // Holds in every map and for any two carrot pieces, whether or not they are neighbours. The
    // exceptions after it are each tied to a single map.
    if (isCarrot(a) && isCarrot(b)) {
        return CARROT_JOINT;
    }
    if (bank == 4 && slot == 0 && isPair(Type::BumperPeg, Type::BumperPeg)) {
        return BUMPER_ROW + ROUNDING;
    }
    if (bank == 3 && slot == 6 && isPair(Type::SplitPeg, Type::Chili)) {
        return STALK_ON_BRANCH + ROUNDING;
    }
    return ROUNDING;
}

TEST(ShippedMaps, StillObjectsDoNotOverlap) {
    forEachMap([](std::size_t bank, std::size_t slot, const MapRecord& map) {
        std::vector<Solid> placed;
        for (const MapObject& object : map.objects) {
            // An object that moves is neither tested nor placed, so nothing is compared with it.
            if (moves(object)) {
                continue;
            }
            const Solid solid(object);
            // An object meets only those placed before it, so each pair is tested once and no
            // object meets itself.
            for (const Solid& other : placed) {
                // Each direction samples only its own centre and edges, so the deeper of the two
                // counts.
                EXPECT_LE(std::max(solid.depthIn(other), other.depthIn(solid)),
                          allowedOverlap(bank, slot, object.t, other.object.t))
                    << object.x << ", " << object.y << " and " << other.object.x << ", " << other.object.y;
            }
            placed.push_back(solid);
        }
    });
}

} // namespace

} // namespace quorvale
