/*
 * Finds the largest size tried at which a text fits its box, and places the glyphs there.
 * layOutText decodes the text into letters once, then wraps them anew at each smaller size until
 * the block fits or the size is tiny, and place turns the result into pixels. Lines are spans into
 * that one vector of letters, which must therefore outlive every block and not change meanwhile.
 */
#include "render/TextLayout.h"

#include "render/Utf8.h"
#include "util/Text.h"

#include <algorithm>

namespace quorvale {
namespace {

// Counted in bytes before decoding, so the cut can split a character, whose remaining bytes then
// become replacement characters.
constexpr std::size_t LONGEST_TEXT = 2000;
constexpr double SHRINK_STEP = 0.96;
// Starting from 20, the 30th shrink gives about 5.9, the first size at which words may be broken.
constexpr double SMALLEST_READABLE_SIZE = 6;
// The first size below this is used whether the text fits or not, which is what ends the search.
constexpr double SMALLEST_SIZE = 1;
constexpr double EMPTY_LINE_SHARE = 0.5;

// Lengths are in font sizes until the lines are placed.
struct Letter {
    char32_t character;
    Glyph glyph;
    // The advance plus any kerning with the next letter, which is added once that letter is known.
    double step; // to the next letter
};

struct Line {
    std::span<const Letter> letters;
    double width = 0;
    double baseline = 0;
};

struct Block {
    std::vector<Line> lines;
    Rect ink; // only its top and bottom count
    double width = 0;
};

std::vector<Letter> lettersOf(std::string_view text, const Font& font) {
    std::vector<Letter> letters;
    // The pair is replaced first, so that it makes one line break; a lone carriage return becomes
    // a break of its own below.
    for (char32_t character : decodeUtf8(replaceAll(trim(text.substr(0, LONGEST_TEXT)), "\r\n", "\n"))) {
        if (character == U'\r') {
            character = U'\n';
        } else if (character == U'\t') {
            character = U' ';
        }
        const Glyph glyph = font.getGlyph(character);
        if (!letters.empty()) {
            letters.back().step += font.getKerning(letters.back().glyph, glyph);
        }
        letters.push_back({character, glyph, glyph.advance});
    }
    return letters;
}

// How many letters go on the first line, with the space or line break that ends it.
std::size_t lengthOfLine(std::span<const Letter> letters, double room, bool breakWords) {
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        if (letter.character == U'\n') {
            return index + 1;
        }
        if (letter.character == U' ') {
            // A space never overflows the line, because withoutEnding drops it there. Letters are
            // tested by their advance, as kerning with a next letter does not matter at a line's
            // end.
            lastBreak = index + 1;
        } else if (width + letter.glyph.advance > room && (lastBreak > 0 || (breakWords && index > 0))) {
            return lastBreak > 0 ? lastBreak : index;
        }
        width += letter.step;
    }
    return letters.size();
}

std::span<const Letter> withoutEnding(std::span<const Letter> letters) {
    while (!letters.empty() && (letters.back().character == U' ' || letters.back().character == U'\n')) {
        letters = letters.first(letters.size() - 1);
    }
    return letters;
}

Block wrap(std::span<const Letter> letters, double room, double lineHeight, bool breakWords) {
    Block block;
    double baseline = 0;
    while (!letters.empty()) {
        const std::size_t length = lengthOfLine(letters, room, breakWords);
        Line line{withoutEnding(letters.first(length)), 0, baseline};
        for (const Letter& letter : line.letters) {
            // Nothing follows the last letter, so its kerning with the next line's first one is
            // not counted.
            line.width += &letter == &line.letters.back() ? letter.glyph.advance : letter.step;
            block.ink = block.ink.joinedWith(transformed(letter.glyph.ink, Matrix::translation(0, baseline)));
        }
        block.width = std::max(block.width, line.width);
        block.lines.push_back(line);
        // An empty line takes half a line's height: at line height 1.2, the lines "a", "" and "b"
        // have baselines 0, 1.2 and 1.8.
        baseline += lineHeight * (line.letters.empty() ? EMPTY_LINE_SHARE : 1);
        letters = letters.subspan(length);
    }
    return block;
}

// Serves both axes. The slack is negative when even the last size does not fit, and a centred text
// then sticks out equally on both sides.
double aligned(Alignment alignment, double start, double slack) {
    switch (alignment) {
    case Alignment::Start: return start;
    case Alignment::Centre: return start + slack / 2;
    case Alignment::End: return start + slack;
    }
    return start;
}

// The eye aligns a text by its capitals, so accents and tails move it only where they would leave the room.
double firstBaseline(const Block& block, const Rect& room, double size, Alignment alignment, const Font& font) {
    const double capital = font.getCapitalHeight() * size;
    const double height = capital + block.lines.back().baseline * size;
    const double wanted = aligned(alignment, room.top, room.height() - height) + capital;
    return std::max(std::min(wanted, room.bottom - block.ink.bottom * size), room.top - block.ink.top * size);
}

TextLayout place(const Block& block, const Rect& room, double size, const TextStyle& style, const Font& font) {
    TextLayout layout{size};
    const double first = firstBaseline(block, room, size, style.verticalAlign, font);
    for (const Line& line : block.lines) {
        double x = aligned(style.align, room.left, room.width() - line.width * size);
        const auto baseline = static_cast<int>(std::lround(first + line.baseline * size));
        for (const Letter& letter : line.letters) {
            // Spaces have no ink and are not placed, but still move x on.
            if (!letter.glyph.ink.isEmpty()) {
                layout.glyphs.push_back({letter.glyph, x, baseline});
            }
            x += letter.step * size;
        }
    }
    return layout;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const Font& font) {
    const std::vector<Letter> letters = lettersOf(text, font);
    if (letters.empty()) {
        return {};
    }
    // Baselines are rounded to whole pixels, which keeps letters crisp and can move them by this much.
    constexpr double ROUNDING = 0.5;
    // A box of 200 by 50 with outline 2 and shadow 3 leaves a room of 195 by 42.
    Rect room = style.box.grown(-style.outlineWidth - ROUNDING);
    room.bottom -= style.shadow;

    double size = style.size;
    while (true) {
        // The room is given in font sizes, so a smaller size offers more of it and the breaks have
        // to be found again.
        const Block block = wrap(letters, room.width() / size, style.lineHeight, size < SMALLEST_READABLE_SIZE);
        const bool fits = block.width * size <= room.width() && block.ink.height() * size <= room.height();
        if (fits || size < SMALLEST_SIZE) {
            return place(block, room, size, style, font);
        }
        size *= SHRINK_STEP;
    }
}

} // namespace quorvale
