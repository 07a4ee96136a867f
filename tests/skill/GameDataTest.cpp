/*
 * Checks how a game-data document fills the members of an object and its table of texts. TestData
 * binds five names to members of different types, and the tests build it from short documents and
 * read the members back. Odd content is reported through Assertions and reading goes on, whereas
 * text that is not XML throws.
 */
#include "skill/gamedata/AbstractGameData.h"
#include "support/Assertions.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

struct TestData : AbstractGameData {
    explicit TestData(std::string_view document) {
        // Belongs in the body of this constructor: the members already have their defaults here,
        // which would otherwise overwrite what was read.
        bind(document,
             {"TestData", {{"randomSeed", &randomSeed}, {"i", &integer}, {"r", &real}, {"b", &flag}, {"t", &text}}});
    }

    int randomSeed = 0;
    int integer = 0;
    double real = 0;
    bool flag = false;
    std::string text;
};

std::string documentWith(const std::string& children) {
    // The seed reads as 31, which is hexadecimal 1F; the z after it is ignored.
    return "<?xml version='1.0'?><data randomseed='0x1Fz'>" + children + "</data>";
}

TEST(GameData, ConvertsEachKindOfTextToEachKindOfMember) {
    struct Row {
        std::string content;
        int integer;
        double real;
        bool flag;
        std::string text;
    };
    // Plain decimal numbers are stored as text only after conversion, so 007 becomes 7, and
    // 4294967298, which is 2^32 + 2, wraps to 2 even in the double. 1e3 and 0x10 keep their
    // spelling. The text "0." is true although its number is 0.
    const Row rows[] = {
        {"007", 7, 7, true, "7"},
        {"0", 0, 0, false, "0"},
        {"-", 0, 0, false, "0"},
        {"-3.50", -3, -3.5, true, "-3.5"},
        {" FALSE\r\n", 0, 0, false, "false"},
        {"True", 1, 1, true, "true"},
        {"1e3", 1000, 1000, true, "1e3"},
        {"0x10", 16, 16, true, "0x10"},
        {"0.", 0, 0, true, "0."},
        {"", 0, 0, false, ""},
        {"4294967298", 2, 2, true, "2"},
    };
    for (const Row& row : rows) {
        std::string children;
        for (const std::string name : {"i", "r", "b", "t"}) {
            children += "<" + name + ">" + row.content + "</" + name + ">";
        }
        const TestData data(documentWith(children));
        EXPECT_EQ(std::tie(data.integer, data.real, data.flag, data.text),
                  std::tie(row.integer, row.real, row.flag, row.text))
            << row.content;
        EXPECT_EQ(data.randomSeed, 31);
    }
    // A word other than false is true, even this one.
    EXPECT_TRUE(TestData(documentWith("<b>no</b>")).flag);
    // A child element beats the attribute of the root.
    EXPECT_EQ(TestData(documentWith("<randomSeed>5</randomSeed>")).randomSeed, 5);
}

TEST(GameData, ServesTextsWithTheirArguments) {
    const TestData data(documentWith("<text id='a'> x\r\ny\rz &lt;<!-- no --> <![CDATA[<&>]]>\n</text>"
                                     "<text id='b'>{0}/{1}</text><text id='empty'/>"));
    EXPECT_EQ(data.getText("a"), "x\ny\rz < <&>");
    // Arguments go in one after the other: {0} turns into {1}, which the second argument then
    // fills as well.
    EXPECT_EQ(data.getText("b", {std::string("{1}"), 2.5}), "2.5/2.5");
    EXPECT_EQ(data.getText("empty"), "");
    EXPECT_EQ(data.getText("absent"), "{absent}");
}

TEST(GameData, ReportsWhatIsOddAndGoesOn) {
    Assertions assertions;
    // Of two elements with the same name or id the later one wins, but only the repeated text is
    // reported.
    const TestData data("<data><a>1</a><text id='x'>one</text><text id='x'>two</text><i>1</i><i>2</i></data>");
    EXPECT_EQ(data.getText("x"), "two");
    EXPECT_EQ(data.integer, 2);
    EXPECT_EQ(assertions.take(),
              (Assertions::Messages{"Game data XML must have root attribute with name 'randomseed'.",
                                    "Attribute randomseed must not be 0.",
                                    "Multiple text elements must not have the same value for attribute 'id'.",
                                    "AbstractGameData implementation 'TestData' is missing member with name 'a'.",
                                    "Callback function threw NoSuchMember: TestData has no member 'a'."}));
    EXPECT_EQ(TestData("<!-- no element -->").randomSeed, 0);
}

TEST(GameData, SurvivesDeepNesting) {
    std::string nested;
    // Nested this deep, a reader that called itself for each level could use up the stack.
    for (const char* tag : {"<t>", "</t>"}) {
        for (int depth = 0; depth < 200000; ++depth) {
            nested += tag;
        }
    }
    Assertions assertions;
    EXPECT_EQ(TestData(documentWith(nested)).randomSeed, 31);
    EXPECT_EQ(assertions.take(), Assertions::Messages{"Game data element must not have complex content."});
}

TEST(GameData, ReadsNoFileForAnExternalEntity) {
    // The entity points at this very source file; the reference to it must stay as written.
    const TestData data("<!DOCTYPE data [<!ENTITY secret SYSTEM 'file://" __FILE__ "'>]>"
                        "<data randomseed='1'><t>&secret;</t></data>");
    EXPECT_EQ(data.text, "&secret;");
}

TEST(GameData, RefusesWhatIsNotXml) {
    for (const char* text : {"just some words", "{\"seed\": 1}", "<data randomseed='1'>", "<a></b>", "<a/>rest"}) {
        EXPECT_TRUE(errorOf([&] { TestData{text}; }).starts_with("The game-data document is not XML: ")) << text;
    }
}

} // namespace
} // namespace quorvale
