#include "skill/framework/Replay.h"

#include "input/InputRecord.h"
#include "skill/comm/GameOverReport.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorvale {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Next line, line separator and paragraph separator, at which many readers of text also end a line.
constexpr std::array<std::string_view, 3> UNICODE_LINE_BREAKS{"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

// Lines are fed back and so passed on to the host, where a line break in one could forge a command.
bool hasControlCharacter(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](unsigned char character) { return character < ' '; }) ||
           std::any_of(UNICODE_LINE_BREAKS.begin(), UNICODE_LINE_BREAKS.end(),
                       [line](std::string_view lineBreak) { return line.find(lineBreak) != std::string_view::npos; });
}

Replay readReport(std::string_view xml) {
    std::vector<std::string> lines = GameOverReport::readEntries(xml);
    if (lines.empty()) {
        throw std::runtime_error("The game-over report has no entries.");
    }
    std::string record(trim(lines.back()));
    lines.pop_back();
    if (std::any_of(lines.begin(), lines.end(), hasControlCharacter)) {
        throw std::runtime_error("The game-over report has an entry with a control character.");
    }
    return {std::move(record), std::move(lines)};
}

} // namespace

Replay Replay::read(std::string_view text) {
    text = trim(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
    Replay replay = text.starts_with('<') ? readReport(text) : Replay{std::string(text)};
    InputRecord::fromBase64(replay.inputPlayData); // for what it throws
    return replay;
}

} // namespace quorvale
