/*
 * Checks the recipe language from formulas up to finished pixels. Scope is tested directly; the
 * other tests write drawings and recipes into the fixture's folder, run them through build and
 * look at the library that comes out or the error that is thrown. Most of them are tables, and a
 * failing row prints its recipe, value or image name.
 */
#include "art_tool/ArtFolder.h"

#include <algorithm>

// The font system, which librsvg calls for lettering, never frees its configuration.
extern "C" const char*
__lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier, readability-identifier-naming)
    // The leak checker finds this function by its exact name, hence the C linkage. Leaks with no
    // such library in their call stack are still reported.
    return "leak:libfontconfig";
}

namespace quorvale::art {
namespace {

using RecipeTest = ArtFolder;

TEST(Scope, WorksOutFormulasKeysAndTextsForItsFrame) {
    // Frame 3 of a run from 1 to 8, so t is 2 / 7 = 0.2857 and loop is 2 / 8 = 0.25. The variable
    // "twice" is itself a formula and gives 6 here.
    const Scope scope =
        Scope().with(Json::parse(R"({"i": 2, "twice": "2 * frame", "step": {"name": "in"}})")).at({3, 1, 8});
    // In a list of keys, frame 3 is halfway from 1 to 5, so 0 to 8 gives 4. With "out" it is 8 *
    // (1 - 0.5 * 0.5) = 6, which shows that an easing belongs to the span ending at its key.
    // Before the first key that key's value holds, and texts keep the last key reached instead of
    // blending.
    const std::pair<const char*, const char*> cases[] = {
        {R"("{1 + 2 * 3 ^ 2 - -4 / 8}")", "19.5"},
        {R"("{-1 % 8} {i >= 2} {if(i < 2, 5, 6)}")", "7 1 6"},
        {R"("{t} {loop} {wave(1)} {wave(1, 0.25)}")", "0.2857 0.25 1 0"},
        {R"("aim{frame:4}{step.name}{twice + 1}")", "aim0003in7"},
        {R"j("{back(0)} {back(1)} {elastic(0)} {elastic(2)} {bounce(0)} {bounce(1)}")j", "0 1 0 1 0 1"},
        {R"j("{random(i) == random(2, 0)} {random(2, 1) == random(1, 2)}")j", "1 0"},
        {R"([[1, 0], [5, 8]])", "4"},
        {R"([[1, 0], [5, 8, "out"], [6, 0, "in"]])", "6"},
        {R"([["2 * i", 7], [9, 0]])", "7"},
        {R"([[1, "open"], [3, "shut{i}"], [4, "open"]])", "shut2"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(scope.text(Json::parse(value)), expected) << value;
    }
}

TEST_F(RecipeTest, PosesThePartsOfADrawing) {
    // Unposed, the row is "..r...". Moves add up: red at column 2 with x 2 and a "*" of -3 ends at
    // 1. Tripling the width about x = 1 stretches red from 0..1 to -2..1, the first three columns.
    // A delay of -1 reads the keys one frame ahead, at frame 2, where x is 1. The copies for i =
    // -1, 0 and 1 land on columns 0, 2 and 4, with green beside the middle one alone.
    const std::pair<std::string, std::string> cases[] = {
        {R"("parts": {})", "..r..."},
        {R"("parts": {"red": {"x": 2}, "*": {"x": -3}})", ".r...."},
        {R"("parts": {"red": {"scaleX": 3, "pivot": [1, 0]}})", "rrr..."},
        {R"("parts": {"red": {"turn": 90, "pivot": [0, 0]}})", ".r...."},
        {R"("parts": {"red": {"scale": 0}, "green": {"visible": true}})", "...g.."},
        {R"("parts": {"green": {"tint": "blue.base"}, "dots": {"choose": "green"}})", "...b.."},
        {R"("parts": {"red": {"saturation": 0}})", "..d..."},
        {R"("parts": {"red": {"opacity": 0.2}})", "..f..."},
        {R"("parts": {"green": {"visible": 1, "set": {"fill": "#0000ff", "width": 2}}})", "..rbb."},
        {R"("parts": {"dots": {"each": {"i": "-1..1"}, "x": "2 * i", "parts": {"green": {"visible": "i == 0"}}}})",
         "r.rgr."},
        {R"("parts": {"red": {"delay": -1, "x": [[1, 0], [3, 2]]}})", "...r.."},
        {R"("recolour": {"red": "blue"}, "view": [0, 0, 2, 1], "zoom": 2)", "bb.."},
        {R"("only": "green")", "...g.."},
    };
    for (const auto& [keys, expected] : cases) {
        // The library lives for one round, since the next build replaces the pack bytes held by
        // the fixture.
        ArtLibrary art = build(R"({"images": [{"name": "a", "drawing": "dots.svg", )" + keys + "}]}");
        EXPECT_EQ(spell(art.getImage("a")), expected) << keys;
    }
}

TEST_F(RecipeTest, BorrowedPartsKeepTheirOwnPaintAndCanBePosed) {
    // Both drawings have a gradient called "paint". The borrowed square must stay red rather than
    // take the panel's blue, and its parts are addressed with the name of their file in front.
    write("panel.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 1">
        <linearGradient id="paint"><stop stop-color="#0000ff"/></linearGradient>
        <rect width="1" height="1" fill="url(#paint)"/><use href="dots.svg#dots" x="2"/></svg>)svg");
    ArtLibrary art =
        build(R"({"images": [{"name": "a", "drawing": "panel.svg", "parts": {"dots.green": {"visible": true}}}]})");
    EXPECT_EQ(spell(art.getImage("a")), "b.rg");
}

TEST_F(RecipeTest, ThePackGivesBackEveryChannelWithinOneAndStoresTwinsOnce) {
    write("digit.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 47 31">
        <filter id="noise"><feTurbulence baseFrequency="0.3"/></filter><rect width="30" height="31" filter="url(#noise)"/>
        <text id="glyph" x="25" y="25" font-family="Dosis" font-size="24" fill="#fa3">?</text></svg>)svg");
    // Both ends of the range count, so this makes eleven images, n0 to n10. The last shows the
    // digit 0 again, over the same noise as n0, and therefore adds no picture of its own.
    ArtLibrary art = build(R"({"images": [{"name": "n{frame}", "frames": [0, 10], "drawing": "digit.svg",
                                           "parts": {"glyph": {"text": "{frame % 10}"}}}]})");
    EXPECT_EQ(art.getIndex().pictures.size(), 10U);
    // The picture at index 9 has the one before it as its base.
    EXPECT_EQ(art.getIndex().pictures.back().base, 8);
    // Compares the four 8-bit channels one by one; a difference across the whole pixel value would
    // say nothing about a single channel.
    const auto withinOne = [](Pixel a, Pixel b) {
        return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) <= 1;
        });
    };
    // Asks for a late picture first, so that reading does not simply follow the order of storage.
    art.getImage("n9");
    for (const Image& image : Sources(folder).renderImages()) {
        EXPECT_TRUE(
            std::ranges::equal(art.getImage(image.name).getPixels(), image.canvas.pixels(), withinOne, swapRedAndBlue))
            << image.name;
    }
}

TEST_F(RecipeTest, AMistakeIsNamedWithItsPlace) {
    // The element refers to itself, the shortest possible circle. The file is there for every row,
    // but one recipe alone uses it.
    write("circle.svg", R"(<svg viewBox="0 0 1 1"><use id="a" href="circle.svg#a"/></svg>)");
    const auto image = [](const std::string& keys) {
        return R"({"images": [{"name": "a", "drawing": "dots.svg", )" + keys + "}]}";
    };
    const auto child = [](const std::string& keys) {
        return R"({"clips": [{"name": "c", "children": [{)" + keys + "}]}]}";
    };
    // The expected texts are fragments, so a row fixes just the words that matter: the place, the
    // name at fault or the reason. The name 'a' is taken in the third row because two frames share
    // a name without "{frame}" in it.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "recipe.json: "},
        {image(R"("frame": 2)"), "recipe.json: images[0]: unknown key 'frame'"},
        {image(R"("frames": [1, 2])"), "the name 'a' is taken"},
        {image(R"("parts": {"nose": {}})"), "recipe.json: a: parts: nose: there is no part 'nose'"},
        {image(R"("parts": {"red": {"x": "2 * j"}})"), "parts: red: x: unknown variable 'j'"},
        {image(R"("parts": {"red": {"x": "1 / 0"}})"), "has no finite value"},
        {image(R"("parts": {"red": {"x": "2 3"}})"), "cannot read '3'"},
        {image(R"("parts": {"red": {"x": [1, 2]}})"), "a list of [frame, value, easing]"},
        {image(R"("parts": {"red": {"tint": "red.dark"}})"), "unknown colour 'red.dark'"},
        {image(R"("define": {"z": "z + 1"}, "zoom": "z")"), "defined by itself"},
        {R"({"images": [{"name": "a", "drawing": "circle.svg"}]})", "in a circle"},
        {child(R"("image": "b")"), "clip c: there is no image 'b'"},
        {child(R"("clip": "c")"), "a clip contains itself"},
        {child(R"("x": 1)"), "c: children[0]: a child needs exactly one of"},
    };
    for (const auto& [recipe, expected] : cases) {
        // An exception of another type is not caught here and fails the test as well.
        try {
            build(recipe);
            ADD_FAILURE() << "accepted " << recipe;
        } catch (const ArtError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, error.what());
        }
    }
}

} // namespace
} // namespace quorvale::art
