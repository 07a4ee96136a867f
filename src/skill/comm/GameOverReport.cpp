/*
 * Gathers a game's lines and score from host calls, renders them as XML, and reads the entry texts
 * back out of such XML. The record changes only in onHostCall; toXml just reads it, so it can be
 * called before a game has started or ended. readEntries needs no object and undoes what cdata
 * does to a text.
 */
#include "skill/comm/GameOverReport.h"

#include "debug/Debug.h"
#include "util/NumberText.h"
#include "util/Text.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace quorvale {
namespace {

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string timestamp(const DateTime& time) {
    return std::to_string(time.year) + "-" + twoDigits(time.month) + "-" + twoDigits(time.day) + " " +
           twoDigits(time.hours) + ":" + twoDigits(time.minutes) + ":" + twoDigits(time.seconds);
}

// A section cannot hold its own end marker, so the text is split in the middle of each.
std::string cdata(std::string_view text) {
    // The cut falls after the two brackets: "a]]>b" becomes the sections "a]]" and ">b", which
    // readEntries joins again.
    return "<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>";
}

} // namespace

void GameOverReport::onHostCall(std::string_view name, std::string_view text) {
    if (name == HostCall::GAME_START) {
        started = true;
        // Ids are derived from the size of this list, so clearing it makes them begin at 1 again.
        entries.clear();
    } else if (name == HostCall::PLAY_DATA && started) {
        entries.push_back({static_cast<int>(entries.size()) + 1, now(), std::string(text)});
    } else if (name == HostCall::GAME_END) {
        const std::optional<int> number = readLeadingInteger(text);
        Debug::check(number.has_value(), "Final score argument must be parseable as an integer.");
        // A text without a leading integer fails the check above and counts as 0; the end time is
        // set all the same.
        score = number.value_or(0);
        endTime = now();
    }
}

std::string GameOverReport::toXml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                      "<client action=\"gameover\" slotId=\"0\" playId=\"0\" request=\"3\" magic=\"0\">\n";
    // The last id equals the number of entries: 3 after three lines, 0 for a started game without
    // lines, -1 if no start was heard.
    xml += "\t<gameover time=\"" + (endTime ? timestamp(*endTime) : "null") + "\" lastplaydataid=\"" +
           std::to_string(started ? std::ssize(entries) : -1) + "\">\n";
    xml += "\t\t<result>" + cdata(std::to_string(score)) + "</result>\n";
    for (const PlayDataEntry& entry : entries) {
        xml += "\t\t<entry id=\"" + std::to_string(entry.id) + "\" time=\"" + timestamp(entry.time) + "\">" +
               cdata(entry.data) + "</entry>\n";
    }
    return xml + "\t</gameover>\n"
                 "\t<process total=\"0\" method=\"1\">\n"
                 "\t</process>\n"
                 "</client>\n";
}

std::vector<std::string> GameOverReport::readEntries(std::string_view xml) {
    pugi::xml_document document;
    // With these flags the whitespace between elements makes no nodes, and line endings inside a
    // text stay as they are.
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_cdata | pugi::parse_escapes, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error("The game-over report is not XML: " + std::string(result.description()) + " at byte " +
                                 std::to_string(result.offset) + ".");
    }
    const pugi::xml_node gameOver = document.child("client").child("gameover");
    if (gameOver.empty()) {
        throw std::runtime_error("This XML is no game-over report: it has no 'gameover' inside a 'client'.");
    }
    std::vector<std::string> texts;
    for (const pugi::xml_node& entry : gameOver.children("entry")) {
        // Added before its sections are read, so an entry without content still keeps its place,
        // as an empty text.
        std::string& text = texts.emplace_back();
        for (const pugi::xml_node& section : entry) {
            text += section.value();
        }
    }
    return texts;
}

} // namespace quorvale
