/*
 * Covers JSON values and the records mapped onto them: order and text survive a round trip, copies
 * are independent, and reading forgives some differences but rejects values that cannot be
 * converted.
 */
#include "platform/core/JsonRecord.h"
#include "support/platform/LoopTest.h"

namespace {

enum class Suit { HEARTS, SPADES };
JSON_ENUM(Suit, HEARTS, SPADES)

struct Card {
    int rank = 7;
    Suit suit = Suit::HEARTS;
    std::optional<QString> note;
    JSON_FIELDS(rank, suit, note)
};

// The fields of the base come first when a hand is written.
struct Hand : Card {
    std::vector<Card> cards;
    OrderedMap<int, double> odds;
    JSON_FIELDS_AFTER(Card, cards, odds)
};

TEST(JsonTest, KeepsKeyOrderAndTextThroughARoundTrip) {
    // The keys are deliberately not in alphabetical order, so sorting them would show.
    const QString text = R"({"z":[1,2.5,null,true],"a":"سلام \"x\"\n","m":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(JsonTest, ChangingACopyLeavesTheOriginal) {
    const Json original = Json::Object({{"a", 1}});
    Json copy = original;
    copy.Set("a", 2);
    EXPECT_EQ(original["a"].ToInt(), 1);
}

// The unknown "x" is skipped, a null rank keeps its default 7, "2" and "0.5" are read as numbers,
// and suit 1 is the second name, SPADES. The map keeps 9 before 3.
TEST(JsonTest, ReadsRecordsLenientlyAndWritesThemInFieldOrder) {
    const auto hand =
        ParseJson<Hand>(R"({"odds":{"9":1,"3":"0.5"},"x":0,"rank":null,"cards":[{"rank":"2","suit":1}]})");
    EXPECT_EQ(ToJson(hand).Dump(), R"({"rank":7,"suit":"HEARTS","note":null,)"
                                   R"("cards":[{"rank":2,"suit":"SPADES","note":null}],"odds":{"9":1.0,"3":0.5}})");
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
    // 3000000000 is above the int maximum of 2147483647, and the last text nests far too deep.
    for (const QString& text : QStringList{"", "<html>", "[]", R"({"rank":1.5})", R"({"rank":3000000000})",
                                           R"({"rank":1e300})", R"({"rank":"x"})", R"({"suit":"CLUBS"})",
                                           R"({"note":{}})", R"({"cards":{}})", QString(100000, '[')})
        EXPECT_THROW(ParseJson<Hand>(text), JsonError) << text.left(40);
}

} // namespace
