/*
 * Compares PartitioningGrid with a plain model that does the same work the slow way. Both receive
 * the same random additions, moves and removals, and every so often all cells are compared,
 * including the order of their members. That order matters because physics settles ties between
 * equally near contacts by it. A second test covers lookups from centres outside the grid.
 */
#include "pegphysics/PartitioningGrid.h"

#include "math/MtRandom.h"
#include "util/Real.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace quorvale {
namespace {

constexpr int CELL = 40;
// 754 / 40 is 18.85 and rounds up to 19 columns; 640 / 40 gives 16 rows exactly.
constexpr int COLUMNS = 19;
constexpr int ROWS = 16;

using Members = std::vector<CollisionObject*>;

CircleObjectDef circleAt(Vec2 pos, double diameter = 22) {
    CircleObjectDef def;
    def.pos = pos;
    def.diameter = diameter;
    return def;
}

Members membersAt(const PartitioningGrid& grid, Vec2 pos) {
    const auto members = grid.getPossibleCollisions(CircleObject(circleAt(pos)));
    return {members.begin(), members.end()};
}

// The grid's contract without any of its short cuts.
struct PlainGrid {
    void add(CollisionObject* object, const AABB& box) {
        for (int index = 0; index < COLUMNS * ROWS; ++index) {
            const int column = index % COLUMNS;
            const int row = index / COLUMNS;
            const Vec2 corner{1.0 * column * CELL, 1.0 * row * CELL};
            if (AABB::testAABBAABB({corner, corner + Vec2{CELL, CELL}}, box)) {
                addAround(object, column, row);
            }
        }
    }

    // Enters the object in the cell and its neighbours, cut off at the border: from cell (0, 0) it
    // reaches four cells. An object whose box spans several cells meets the same neighbour
    // repeatedly, and the count keeps it from being entered twice.
    void addAround(CollisionObject* object, int column, int row) {
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, ROWS - 1); ++y) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, COLUMNS - 1); ++x) {
                if (Members& cell = cells[y * COLUMNS + x]; std::count(cell.begin(), cell.end(), object) == 0) {
                    cell.push_back(object);
                }
            }
        }
    }

    void remove(const CollisionObject* object) {
        for (Members& cell : cells) {
            if (const auto member = std::find(cell.begin(), cell.end(), object); member != cell.end()) {
                *member = cell.back();
                cell.pop_back();
            }
        }
    }

    // An int does not convert to Members, so the braces pick the size constructor and make 304
    // empty cells.
    std::vector<Members> cells{COLUMNS * ROWS};
};

TEST(PartitioningGrid, KeepsEveryCellInTheOrderThatPlainRemovalAndInsertionGive) {
    MtRandom random(7);
    // Often on a cell's edge or a hair beside it, sometimes off the grid, now and then not a number.
    const auto coordinate = [&] {
        // The edges run from -80 to 840, beyond the grid on both sides.
        const double edge = CELL * (static_cast<int>(random.nextIndex(24)) - 2);
        const std::array choices{edge, std::nextafter(edge, -1e9), std::nextafter(edge, 1e9), edge + 13, edge + 29};
        return random.nextIndex(100) == 0 ? NOT_A_NUMBER : choices[random.nextIndex(choices.size())];
    };
    const auto point = [&] { return Vec2{coordinate(), coordinate()}; };

    PartitioningGrid grid(CELL, 754, 640);
    PlainGrid plain;
    // The grid and the model hold pointers to the balls, and a deque leaves its elements in place
    // when it grows at the end.
    std::deque<BallObject> balls;
    for (int round = 0; round < 2000; ++round) {
        if (round < 40) {
            BallObject& ball = balls.emplace_back(circleAt(point(), 2.0 * round));
            grid.addCollisionObject(ball);
            // The model adds the ball once, so this second call must change nothing.
            grid.addCollisionObject(ball);
            plain.add(&ball, ball.aabb());
            continue;
        }
        BallObject& ball = balls[random.nextIndex(balls.size())];
        // For the model a renewal is a removal followed by an insertion. Every tenth round leaves
        // the ball out, so a later renewal may start from a ball that is in no cell.
        plain.remove(&ball);
        if (round % 10 == 0) {
            grid.removeCollisionObject(ball);
        } else {
            const Vec2 corner = round % 3 == 0 ? point() : ball.getPos() + point() * 0.1;
            const AABB box{corner, corner + Vec2{CELL, 22}};
            grid.renewCollisionObject(ball, box);
            plain.add(&ball, box);
        }
        for (int index = 0; round % 20 == 1 && index < COLUMNS * ROWS; ++index) {
            const int row = index / COLUMNS;
            const Vec2 centre = Vec2{index % COLUMNS + 0.5, row + 0.5} * CELL;
            ASSERT_EQ(membersAt(grid, centre), plain.cells[index]) << "round " << round << ", cell " << index;
        }
    }
}

TEST(PartitioningGrid, BoundsOnlyTheWholeIndexOfACentre) {
    PartitioningGrid grid(CELL, 754, 640);
    CircleObject atLeftEdge(circleAt({20, 140}));
    grid.addCollisionObject(atLeftEdge);

    // Column 19 of row 2 gives index 2 * 19 + 19 = 57, which is column 0 of row 3, where the
    // circle is a member. At x = -10 the column is cut to 0, but x = -40 gives -1 and lands at the
    // end of row 1. Row 16 lies past the last index, so nothing is found.
    EXPECT_EQ(membersAt(grid, {765, 100}), Members{&atLeftEdge});
    EXPECT_EQ(membersAt(grid, {-10, 100}), Members{&atLeftEdge});
    EXPECT_EQ(membersAt(grid, {-40, 100}), Members{});
    EXPECT_EQ(membersAt(grid, {100, 650}), Members{});
    EXPECT_EQ(membersAt(grid, {1e300, -1e12}), Members{});
}

} // namespace
} // namespace quorvale
