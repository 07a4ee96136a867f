#include "map_sheet/MapSheet.h"

#include "backends/headless/HeadlessBackend.h"
#include "game/board/Board.h"
#include "game/objects/Playfield.h"
#include "pegphysics/ComplexObject.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace quorvale {
namespace {

struct Ink {
    double red;
    double green;
    double blue;
};

constexpr Ink MARGIN{0.04, 0.12, 0.20};
constexpr Ink FIELD{0.06, 0.22, 0.29};
constexpr Ink PATH{0.25, 0.48, 0.52};
constexpr Ink CREAM{1.00, 0.94, 0.78};
constexpr Ink MINT{0.66, 0.93, 0.82};
constexpr Ink PINK{1.00, 0.55, 0.75};
constexpr Ink GOLD{1.00, 0.81, 0.24};
constexpr Ink BLUEBERRY{0.36, 0.44, 0.88};
constexpr Ink RED{0.93, 0.25, 0.20};
constexpr Ink GREEN{0.42, 0.76, 0.25};
constexpr Ink ORANGE{1.00, 0.56, 0.14};
constexpr Ink WOOD{0.49, 0.29, 0.17};

// In pixels of the board. The name stands below it.
constexpr double PATH_WIDTH = 4;
constexpr double NAME_SIZE = 52;
constexpr double NAME_BASELINE = GAME_HEIGHT + NAME_SIZE;
// A third of the letter size below the baseline leaves room for descenders.
constexpr double CELL_HEIGHT = NAME_BASELINE + NAME_SIZE / 3;

// Kinds without a case of their own, plain pegs among them, fall to MINT, so a new kind is drawn
// even before it gets a colour.
Ink inkOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::BubblePeg: return PINK;
    case ObjectKind::SplitPeg: return GOLD;
    case ObjectKind::BumperPeg: return BLUEBERRY;
    case ObjectKind::CarrotPart:
    case ObjectKind::CarrotPartStraight:
    case ObjectKind::CarrotHeadPart:
    case ObjectKind::CarrotTailPart: return ORANGE;
    case ObjectKind::ChiliLeft:
    case ObjectKind::ChiliRight: return RED;
    case ObjectKind::MiniChiliLeft:
    case ObjectKind::MiniChiliRight: return GREEN;
    case ObjectKind::Bucket: return WOOD;
    default: return MINT;
    }
}

// Stands in for the view and the rules, and keeps every object that a ball can touch.
class SolidObjects final : public IBoardView, public IReceiver {
public:
    // The board calls these while it sets up a level. Balls are left out, since the sheet shows
    // what a ball meets.
    void createBucketView(const std::shared_ptr<Bucket>& bucket) override { keep(bucket); }
    void createBallView(const std::shared_ptr<const Ball>& /*ball*/) override {}
    void createPegView(const std::shared_ptr<const Peg>& peg) override { keep(peg); }
    void createBubblePegView(const std::shared_ptr<const BubblePeg>& peg) override { keep(peg); }
    void createBumperPegView(const std::shared_ptr<BumperPeg>& bumper) override { keep(bumper); }
    void createCarrotPartView(const std::shared_ptr<CarrotPart>& part) override { keep(part); }
    void createChiliPartView(const std::shared_ptr<ChiliPart>& part) override { keep(part); }
    void messageReceiver(Message /*message*/, const MessageData& /*data*/) override {}

    [[nodiscard]] const std::vector<std::shared_ptr<const BoardObject>>& all() const { return objects; }

private:
    // Objects without a physics object are dropped here, which lets drawMap() and drawShape()
    // dereference it without a check. The shared pointer keeps an object alive for as long as this
    // collection exists.
    void keep(const std::shared_ptr<const BoardObject>& object) {
        if (object->getPhysicObject() != nullptr) {
            objects.push_back(object);
        }
    }

    std::vector<std::shared_ptr<const BoardObject>> objects;
};

void setInk(cairo_t* context, Ink ink) {
    cairo_set_source_rgb(context, ink.red, ink.green, ink.blue);
}

void drawField(cairo_t* context) {
    setInk(context, FIELD);
    cairo_rectangle(context, PLAYFIELD_BORDER_LEFT_X, PLAYFIELD_BORDER_TOP_Y,
                    PLAYFIELD_BORDER_RIGHT_X - PLAYFIELD_BORDER_LEFT_X, GAME_HEIGHT - PLAYFIELD_BORDER_TOP_Y);
    cairo_fill(context);
}

// A speed factor of zero marks an object that stands still. For the others the line runs from the
// present position along the whole animation vector.
void drawPath(cairo_t* context, const ICollisionObject& object) {
    if (object.getSpeedFactor() == 0) {
        return;
    }
    const Vec2 path = object.getInfo().animateVector;
    setInk(context, PATH);
    cairo_set_line_width(context, PATH_WIDTH);
    cairo_move_to(context, object.getPos().x, object.getPos().y);
    cairo_rel_line_to(context, path.x, path.y);
    cairo_stroke(context);
}

// Needs an empty path: the first cairo_line_to then only sets the starting point, and the later
// ones join the edges into one outline.
void traceOutline(cairo_t* context, const ComplexObject& shape) {
    for (const ComplexObject::Edge& edge : shape.edges()) {
        cairo_line_to(context, edge.line.p1().x, edge.line.p1().y);
        cairo_line_to(context, edge.line.p2().x, edge.line.p2().y);
    }
}

void drawShape(cairo_t* context, const BoardObject& object) {
    // Casting to a reference throws std::bad_cast if the object is of another class, instead of
    // yielding a null pointer.
    const auto& solid = dynamic_cast<const CollisionObject&>(*object.getPhysicObject());
    if (const auto* const shape = dynamic_cast<const ComplexObject*>(&solid)) {
        traceOutline(context, *shape);
    } else {
        // A shape without edges is drawn as a full circle. With an empty path, no line leads to
        // its start.
        cairo_arc(context, solid.centre().x, solid.centre().y, solid.radius(), 0, 2 * std::numbers::pi);
    }
    setInk(context, inkOf(object.kind()));
    // Filling closes an open outline and clears the path for the next shape.
    cairo_fill(context);
}

void drawName(cairo_t* context, const std::string& name) {
    cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, NAME_SIZE);
    cairo_text_extents_t extents{};
    cairo_text_extents(context, name.c_str(), &extents);
    setInk(context, CREAM);
    // Half of the space left over goes before the name. A name wider than the board starts left of
    // zero and is clipped at both edges of the cell.
    cairo_move_to(context, (GAME_WIDTH - extents.x_advance) / 2, NAME_BASELINE);
    cairo_show_text(context, name.c_str());
    // Showing text leaves a current point behind it, and cairo_restore does not take that back.
    cairo_new_path(context);
}

// The same collection serves the board as view and as receiver. It and the clock are declared
// before the board, so they outlive it.
void drawMap(cairo_t* context, const MapRecord& map) {
    const SimulatedClock clock;
    SolidObjects objects;
    // The catalogue holds this one map, so the board has no other to choose. The fixed seed keeps
    // the board's random numbers the same from run to run.
    Board board(objects, objects, {.catalogue = {std::span(&map, 1)}, .seed = 1, .clock = clock});
    board.initLevel();

    drawField(context);
    // All paths come before the first shape, so no line crosses a peg.
    for (const auto& object : objects.all()) {
        drawPath(context, *object->getPhysicObject());
    }
    for (const auto& object : objects.all()) {
        drawShape(context, *object);
    }
    drawName(context, std::string(board.getMapName()));
}

int wholePixels(double length) {
    return static_cast<int>(std::ceil(length));
}

} // namespace

art::Canvas drawMapSheet(std::span<const MapRecord> maps, const MapSheetLayout& layout) {
    const int cellWidth = wholePixels(GAME_WIDTH * layout.scale);
    const int cellHeight = wholePixels(CELL_HEIGHT * layout.scale);
    // Division rounded up: 11 maps in 10 columns give (11 + 9) / 10 = 2 rows. The number of
    // columns must be positive.
    const int rows = (static_cast<int>(maps.size()) + layout.columns - 1) / layout.columns;

    art::Canvas sheet(layout.columns * cellWidth, rows * cellHeight);
    cairo_t* const context = sheet.context();
    setInk(context, MARGIN);
    cairo_paint(context);

    int cell = 0;
    for (const MapRecord& map : maps) {
        const int column = cell % layout.columns;
        const int row = cell / layout.columns;
        cairo_save(context);
        // Moving before scaling keeps the offset in sheet pixels. What follows the scaling, the
        // clip included, is in board pixels.
        cairo_translate(context, column * cellWidth, row * cellHeight);
        cairo_scale(context, layout.scale, layout.scale);
        cairo_rectangle(context, 0, 0, GAME_WIDTH, CELL_HEIGHT);
        cairo_clip(context);
        drawMap(context, map);
        // Lifts the clip, offset and scale together, so that the next cell starts from the sheet's
        // own corner.
        cairo_restore(context);
        ++cell;
    }
    return sheet;
}

} // namespace quorvale
