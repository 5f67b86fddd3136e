/*
 * Pins how DeliveryValidator writes a script as bytes, reads bytes back, and lists the rules a
 * script breaks. The tests grow out of one good script, hello(), and its exact byte form,
 * helloBytes; the case tables mostly alter one spot and compare the whole DeliveryRejection that
 * results. Byte cases run through rejection() into decode, script cases go straight to problems,
 * and tests of limits tighten their own copy of the shipped catalog. The script and its bytes must
 * change together, because the write and decode tests compare them and the replaced() calls search
 * for literal pieces of those bytes.
 */
#include "deliveries/script/DeliveryValidator.hpp"

#include "deliveries/fixtures/ShippedDeliveries.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Mode = DeliveryValidator::Mode;
using Case = DeliveryRejection::Case;
using Beat = DeliveryScript::Beat;

// This script breaks no rule in either mode, so a rejection in a case table comes from that case's
// own change. The two beats differ on purpose in shape: the first has a line and no prop, the
// second a prop with a sign and no line. Cases rely on those positions, such as beats[1].sign.
DeliveryScript hello() {
    return DeliveryScript{
        .mood = "cheerful",
        .level = 2,
        .pet = {.name = "Biscuit", .kind = "cat", .coat = "cat.orange", .outfit = {"hat.party"}},
        .enter = "hopIn",
        .beats = {Beat{.move = "wag", .say = "hi there"}, Beat{.move = "hop", .prop = "sign", .sign = "yay"}},
        .exit = "flyOut",
        .good = "4h"};
}

// Within each object the keys stand in alphabetical order with no spaces between tokens. An
// optional field without a value is left out, so the first beat has no "prop" and the second no
// "say", while hold is written even when it is 0. The closing "v":1 has no matching field set in
// hello(); the writer adds it.
const std::string helloBytes =
    R"({"beats":[{"hold":0,"move":"wag","say":"hi there"},{"hold":0,"move":"hop","prop":"sign","sign":"yay"}],)"
    R"("enter":"hopIn","exit":"flyOut","good":"4h","level":2,"mood":"cheerful",)"
    R"("pet":{"coat":"cat.orange","kind":"cat","name":"Biscuit","outfit":["hat.party"]},"v":1})";

// Swaps only the first match of from. A piece that is not found fails the test by name; otherwise
// a case could go on checking unaltered bytes. EXPECT is used because ASSERT needs a function that
// returns void.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // std::string::replace throws std::out_of_range when given npos as its position, which would
    // end the test before the remaining cases ran.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Turns the decode result round so that a rejection is the value and nullopt means the bytes were
// accepted. Cases can then be compared in one EXPECT_EQ. The defaults are the receiving side and
// the shipped catalog.
std::optional<DeliveryRejection>
rejection(std::string_view bytes, Mode mode = Mode::receive,
          const content::DeliveryCatalog& catalog = test::shippedDeliveries()) {
    const auto decoded = DeliveryValidator::decode(bytes, catalog, mode);
    if (decoded) return std::nullopt;
    return decoded.error();
}

TEST(DeliveryValidator, WritesOneByteForm) {
    EXPECT_EQ(DeliveryValidator::canonicalBytes(hello()), helloBytes);
    DeliveryScript odd = hello();
    odd.beats = {Beat{.move = "wag", .say = "tab\there \"quoted\" \\ caf\u00E9 a/b \x7F"}};
    odd.pet.outfit.clear();
    EXPECT_EQ(DeliveryValidator::canonicalBytes(odd),
              R"({"beats":[{"hold":0,"move":"wag","say":"tab\u0009here \"quoted\" \\ caf)"
              "\u00E9"
              R"( a/b )"
              "\x7F"
              R"("}],"enter":"hopIn","exit":"flyOut","good":"4h","level":2,"mood":"cheerful",)"
              R"("pet":{"coat":"cat.orange","kind":"cat","name":"Biscuit","outfit":[]},"v":1})");
}

TEST(DeliveryValidator, DecodesItsOwnBytesInBothModes) {
    // Sending asks more than receiving does, so passing in both modes also shows that the shipped
    // catalog knows each part and the sign word used in hello().
    for (const Mode mode : {Mode::send, Mode::receive}) {
        const auto decoded = DeliveryValidator::decode(helloBytes, test::shippedDeliveries(), mode);
        // ASSERT stops here on failure, because the next line dereferences the result and that is
        // undefined when it holds an error.
        ASSERT_TRUE(decoded) << decoded.error().description();
        EXPECT_EQ(*decoded, hello());
    }
}

// The expected rejection is compared as a whole, so a case also fixes the count or field name
// carried inside it, such as beats(7).
struct BytesCase {
    const char* name;
    std::string bytes;
    DeliveryRejection expected;
};

// decode reports a single rejection, so these cases also fix the order of its checks. Broken shape
// gives malformed, the rules of the script come next, and notCanonical is left for bytes that are
// sound in all but spelling.
TEST(DeliveryValidator, RefusesEveryOtherSpellingWithTheFirstFailure) {
    const auto malformed = DeliveryRejection::plain(Case::malformed);
    const auto notCanonical = DeliveryRejection::plain(Case::notCanonical);
    // Five copies in front of the two beats of hello() make 7. Each copy also has a hold of 9 and
    // the move "?", yet the expected answer is beats(7), so the count is judged before the
    // contents of the beats.
    const std::string seven = R"({"hold":9,"move":"?"},)";
    // The notCanonical rows mean the same script as helloBytes: 2.0 equals 2, -0 equals 0, and the
    // repeated level has the same value. They are refused because writing the script again gives
    // different bytes, which keeps one script to one byte form. The row with level 9 and extra
    // spaces breaks both a rule and the spelling, and the rule wins. In "nested 5 deep" the outer
    // object counts as the first level and the four arrays as the rest.
    const BytesCase cases[] = {
        {"a byte order mark first", "\xEF\xBB\xBF" + helloBytes, malformed},
        {"a byte order mark in a line", replaced(helloBytes, "hi there", "hi\xEF\xBB\xBFthere"), malformed},
        {"the escape of U+FEFF", replaced(helloBytes, "hi there", "hi\\uFEFFthere"), malformed},
        {"the escape in mixed case", replaced(helloBytes, "hi there", "hi\\ufEfFthere"), malformed},
        {"not UTF-8", replaced(helloBytes, "hi there", "hi \xC0\xAF"), malformed},
        {"nested 5 deep", R"({"beats":[[[[1]]]]})", malformed},
        {"not JSON", helloBytes.substr(0, helloBytes.size() - 1), malformed},
        {"an array", "[1]", malformed},
        {"a ninth member", replaced(helloBytes, R"("v":1)", R"("v":1,"w":1)"), malformed},
        {"no good", replaced(helloBytes, R"("good":"4h",)", ""), malformed},
        {"an extra pet member", replaced(helloBytes, R"("outfit":)", R"("age":1,"outfit":)"), malformed},
        {"an outfit of numbers", replaced(helloBytes, R"(["hat.party"])", "[1]"), malformed},
        {"a beat key outside the five",
         replaced(helloBytes, R"("hold":0,"move":"wag")", R"("hold":0,"loud":1,"move":"wag")"), malformed},
        {"a beat without hold", replaced(helloBytes, R"("hold":0,"move":"wag")", R"("move":"wag")"),
         malformed},
        {"a line that is null", replaced(helloBytes, R"("say":"hi there")", R"("say":null)"), malformed},
        {"a level of 1.5", replaced(helloBytes, R"("level":2)", R"("level":1.5)"), malformed},
        {"a level of a million", replaced(helloBytes, R"("level":2)", R"("level":1000000)"), malformed},
        {"a level that is true", replaced(helloBytes, R"("level":2)", R"("level":true)"), malformed},
        {"version 2", replaced(helloBytes, R"("v":1)", R"("v":2)"), DeliveryRejection::plain(Case::version)},
        {"version as text", replaced(helloBytes, R"("v":1)", R"("v":"1")"), malformed},
        {"version true", replaced(helloBytes, R"("v":1)", R"("v":true)"), malformed},
        {"seven beats",
         replaced(helloBytes, R"("beats":[)", R"("beats":[)" + seven + seven + seven + seven + seven),
         DeliveryRejection::beats(7)},
        {"no beats",
         R"({"beats":[],"enter":"hopIn","exit":"flyOut","good":"4h","level":2,"mood":"cheerful",)"
         R"("pet":{"coat":"cat.orange","kind":"cat","name":"Biscuit","outfit":[]},"v":1})",
         DeliveryRejection::beats(0)},
        {"a rule broken before the spelling",
         replaced(replaced(helloBytes, R"("level":2)", R"("level": 9)"), "\"v\":1", "\"v\": 1"),
         DeliveryRejection::badValue("level")},
        {"a level of 2.0", replaced(helloBytes, R"("level":2)", R"("level":2.0)"), notCanonical},
        {"a space after a colon", replaced(helloBytes, R"("level":2)", R"("level": 2)"), notCanonical},
        {"members in another order",
         replaced(replaced(helloBytes, R"(,"v":1})", "}"), R"({"beats")", R"({"v":1,"beats")"), notCanonical},
        {"an escaped slash", replaced(helloBytes, R"("hi there")", R"("hi\/there")"), notCanonical},
        {"an escaped letter", replaced(helloBytes, R"("hi there")", R"("hi th\u0065re")"), notCanonical},
        {"a repeated key", replaced(helloBytes, R"("level":2)", R"("level":2,"level":2)"), notCanonical},
        {"minus zero", replaced(helloBytes, R"("hold":0,"move":"hop")", R"("hold":-0,"move":"hop")"),
         notCanonical},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rejection(c.bytes), c.expected) << c.name;
}

TEST(DeliveryValidator, MeasuresSizeBeforeAnythingElse) {
    content::DeliveryCatalog catalog = test::shippedDeliveries();
    // The limit is inclusive: bytes of exactly this length pass, and lowering the limit by one
    // refuses the same bytes.
    catalog.limits.maxScriptBytes = static_cast<std::int64_t>(helloBytes.size());
    EXPECT_EQ(rejection(helloBytes, Mode::receive, catalog), std::nullopt);
    catalog.limits.maxScriptBytes -= 1;
    EXPECT_EQ(rejection(helloBytes, Mode::receive, catalog), DeliveryRejection::plain(Case::tooLarge));
    // A byte order mark alone would give malformed. Here tooLarge is expected, so the length is
    // compared before the content is looked at.
    EXPECT_EQ(rejection("\xEF\xBB\xBF" + helloBytes, Mode::receive, catalog),
              DeliveryRejection::plain(Case::tooLarge));
}

// An empty list means the script is accepted in that mode. Unlike decode, problems returns all the
// broken rules, so the order and repeats within each list matter.
struct ScriptCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(DeliveryScript&);
    std::vector<DeliveryRejection> send;
    std::vector<DeliveryRejection> receive;
};

// Sending requires ids and sign words that the catalog lists. Receiving lets an unlisted one
// through as long as its form is right: the mood "mystery" and the sign "zzz" pass, while
// "Cheerful" and "Yay" are refused in both modes.
TEST(DeliveryValidator, ListsEveryRuleBrokenInOrder) {
    using R = DeliveryRejection;
    // Ids quoted in a rejection are shortened: 40 letters of an entrance come back as 30, and
    // "forever and ever" as its first 10 characters, "forever an". Two bad holds give two entries,
    // one for each beat. A line or name that cleaning would change is refused, not repaired.
    const ScriptCase cases[] = {
        {"fine", [](DeliveryScript&) {}, {}, {}},
        {"level 0", [](DeliveryScript& s) { s.level = 0; }, {R::badValue("level")}, {R::badValue("level")}},
        {"level 4", [](DeliveryScript& s) { s.level = 4; }, {R::badValue("level")}, {R::badValue("level")}},
        {"level 5 and an unknown mood",
         [](DeliveryScript& s) { s.level = 5, s.mood = "mystery"; },
         {R::badValue("level"), R::unknown("mood mystery")},
         {R::badValue("level")}},
        {"a mood id of the wrong form",
         [](DeliveryScript& s) { s.mood = "Cheerful"; },
         {R::unknown("mood Cheerful")},
         {R::unknown("mood Cheerful")}},
        {"a long id is cut to 30",
         [](DeliveryScript& s) { s.enter = std::string(40, 'e'); },
         {R::unknown("entrance " + std::string(30, 'e'))},
         {R::unknown("entrance " + std::string(30, 'e'))}},
        {"unknown parts",
         [](DeliveryScript& s) {
             // Changing the prop to "kite" leaves the sign "yay" on something that is not a sign.
             // That is why badValue("sign") remains on receiving, where the three unknown ids
             // themselves are accepted.
             s.exit = "zoomOut", s.beats[0].move = "moonJump", s.beats[1].prop = "kite";
         },
         {R::unknown("exit zoomOut"), R::unknown("move moonJump"), R::unknown("prop kite"),
          R::badValue("sign")},
         {R::badValue("sign")}},
        {"a good-for not in the catalog",
         [](DeliveryScript& s) { s.good = "5h"; },
         {R::unknown("good for 5h")},
         {}},
        {"a good-for of the wrong form",
         [](DeliveryScript& s) { s.good = "forever and ever"; },
         {R::unknown("good for forever an")},
         {R::unknown("good for forever an")}},
        {"holds of 3 and -1",
         [](DeliveryScript& s) { s.beats[0].hold = 3, s.beats[1].hold = -1; },
         {R::badValue("hold"), R::badValue("hold")},
         {R::badValue("hold"), R::badValue("hold")}},
        {"a sign word not in the list",
         [](DeliveryScript& s) { s.beats[1].sign = "zzz"; },
         {R::badValue("sign")},
         {}},
        {"a received sign of 9 letters",
         [](DeliveryScript& s) { s.beats[1].sign = "abcdefghi"; },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a received sign with a capital",
         [](DeliveryScript& s) { s.beats[1].sign = "Yay"; },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a received sign with a space",
         [](DeliveryScript& s) { s.beats[1].sign = "y y"; },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a received sign with a digit",
         [](DeliveryScript& s) { s.beats[1].sign = "yay2"; },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a sign on another prop",
         [](DeliveryScript& s) { s.beats[1].prop = "clock"; },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a sign without a prop",
         [](DeliveryScript& s) { s.beats[1].prop.reset(); },
         {R::badValue("sign")},
         {R::badValue("sign")}},
        {"a line cleaning would change",
         [](DeliveryScript& s) { s.beats[0].say = " hi"; },
         {R::text(0, DeliveryText::Problem::notClean)},
         {R::text(0, DeliveryText::Problem::notClean)}},
        {"a line that is only space",
         [](DeliveryScript& s) { s.beats[1].say = "  "; },
         {R::text(1, DeliveryText::Problem::empty)},
         {R::text(1, DeliveryText::Problem::empty)}},
        {"a contact in the second beat",
         [](DeliveryScript& s) { s.beats[1].say = "awww so cute"; },
         {R::text(1, DeliveryText::Problem::contact)},
         {R::text(1, DeliveryText::Problem::contact)}},
        {"a pet name with three digits",
         [](DeliveryScript& s) { s.pet.name = "Rex 123"; },
         {R::plain(Case::petName)},
         {R::plain(Case::petName)}},
        {"a pet name cleaning would change",
         [](DeliveryScript& s) { s.pet.name = "Rex  12"; },
         {R::plain(Case::petName)},
         {R::plain(Case::petName)}},
        {"a kind in capitals",
         [](DeliveryScript& s) { s.pet.kind = "Cat"; },
         {R::badValue("pet")},
         {R::badValue("pet")}},
        {"seven outfit items",
         [](DeliveryScript& s) { s.pet.outfit.assign(7, "hat"); },
         {R::badValue("pet")},
         {R::badValue("pet")}},
        {"no beats", [](DeliveryScript& s) { s.beats.clear(); }, {R::beats(0)}, {R::beats(0)}},
    };
    const auto& catalog = test::shippedDeliveries();
    for (const auto& c : cases) {
        // Each case starts from a fresh script, so one change cannot leak into the next.
        DeliveryScript script = hello();
        c.change(script);
        EXPECT_EQ(DeliveryValidator::problems(script, catalog, Mode::send), c.send) << c.name;
        EXPECT_EQ(DeliveryValidator::problems(script, catalog, Mode::receive), c.receive) << c.name;
    }
}

TEST(DeliveryValidator, CountsWordsAndTimeAlike) {
    content::DeliveryCatalog catalog = test::shippedDeliveries();
    // The line "hi there" has 8 characters, spaces included, one over this limit. The expected
    // total is also 8, so neither the sign "yay" nor the pet's name counts as words.
    catalog.limits.maxWords = 7;
    // With no time allowed the script is sure to run too long, and the rejection then reveals the
    // computed length in seconds.
    catalog.limits.maxSeconds = 0;
    const auto found = DeliveryValidator::problems(hello(), catalog, Mode::send);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], DeliveryRejection::words(8));
    ASSERT_EQ(found[1].which, Case::tooLong);
    // hopIn, wag with its line shown for the shortest time, hop, flyOut.
    EXPECT_DOUBLE_EQ(found[1].seconds, 1.2 + 1.6 + 0.8 + 2.0);

    // Both limits are inclusive: 8 characters against 8, and a running time equal to the limit,
    // break nothing.
    catalog.limits.maxWords = 8;
    catalog.limits.maxSeconds = found[1].seconds;
    EXPECT_TRUE(DeliveryValidator::problems(hello(), catalog, Mode::send).empty());
    // An overrun of a hundred-thousandth of a second is still refused, so the time must not be
    // rounded before it is compared.
    catalog.limits.maxSeconds = found[1].seconds - 0.00001;
    EXPECT_EQ(DeliveryValidator::problems(hello(), catalog, Mode::send),
              std::vector{DeliveryRejection::tooLong(found[1].seconds)});
}

TEST(DeliveryValidator, TimesUnknownPartsByTheirFallbacks) {
    content::DeliveryCatalog catalog = test::shippedDeliveries();
    catalog.limits.maxSeconds = 0;
    // Reads the computed running time out of the tooLong rejection. That one is last in the list,
    // so back() finds it even when an earlier rule, such as a bad hold, is broken too. Receive
    // mode keeps unknown ids from adding rejections, and -1.0 matches none of the expected sums if
    // nothing was reported.
    const auto seconds = [&](void (*change)(DeliveryScript&)) {
        DeliveryScript script = hello();
        script.beats = {Beat{.move = "nod"}};
        change(script);
        const auto found = DeliveryValidator::problems(script, catalog, Mode::receive);
        return found.empty() ? -1.0 : found.back().seconds;
    };
    // Known: hopIn 1.2, nod 0.8, flyOut 2.0.
    EXPECT_DOUBLE_EQ(seconds([](DeliveryScript&) {}), 4.0);
    // The mood's own entrance, exit and move stand in: hopIn, wag 1.0, flyOut.
    EXPECT_DOUBLE_EQ(seconds([](DeliveryScript& s) {
                         s.enter = "zoomIn", s.exit = "zoomOut", s.beats[0].move = "moonJump";
                     }),
                     1.2 + 1.0 + 2.0);
    // Nobody knows them: 2 s each way, "stand" (not in the catalog) counts 0.
    EXPECT_DOUBLE_EQ(seconds([](DeliveryScript& s) {
                         s.mood = "mystery", s.enter = "zoomIn", s.exit = "zoomOut",
                         s.beats[0].move = "moonJump";
                     }),
                     2.0 + 0 + 2.0);
    // A hold of 5 adds only 2 seconds and a hold of -1 adds none. Out-of-range holds are limited
    // for timing even though they are also rejected as bad values.
    EXPECT_DOUBLE_EQ(seconds([](DeliveryScript& s) { s.beats[0].hold = 5; }), 4.0 + 2);
    EXPECT_DOUBLE_EQ(seconds([](DeliveryScript& s) { s.beats[0].hold = -1; }), 4.0);
}

TEST(DeliveryValidator, NamesEachRejection) {
    // Beats are numbered from 0 in the data and from 1 in the description, so text(1, ...) reads
    // "beat 2". Seconds show at least one decimal and more when needed: 45.000001 keeps its
    // digits, since "45.0" would hide the overrun.
    const std::tuple<DeliveryRejection, const char*, const char*> cases[] = {
        {DeliveryRejection::unknown("mood x1"), "unknown", "unknown mood x1"},
        {DeliveryRejection::badValue("level"), "badValue", "bad level"},
        {DeliveryRejection::beats(7), "beats", "7 beats"},
        {DeliveryRejection::words(241), "words", "241 characters of words"},
        {DeliveryRejection::text(1, DeliveryText::Problem::contact), "text.contact", "beat 2: contact"},
        {DeliveryRejection::tooLong(46), "tooLong", "runs 46.0 s"},
        {DeliveryRejection::tooLong(45.5), "tooLong", "runs 45.5 s"},
        {DeliveryRejection::tooLong(45.000001), "tooLong", "runs 45.000001 s"},
        {DeliveryRejection::plain(Case::tooLarge), "tooLarge", "too large"},
        {DeliveryRejection::plain(Case::malformed), "malformed", "malformed"},
        {DeliveryRejection::plain(Case::notCanonical), "notCanonical", "not in canonical form"},
        {DeliveryRejection::plain(Case::version), "version", "unknown version"},
        {DeliveryRejection::plain(Case::petName), "petName", "pet name"},
    };
    for (const auto& [rejection, code, description] : cases) {
        EXPECT_EQ(rejection.code(), code);
        EXPECT_EQ(rejection.description(), description);
    }
}

TEST(DeliveryScript, ListsTheLinesOfTheBeatsThatSpeak) {
    DeliveryScript script = hello();
    // The silent beat sits in the middle to show that it is skipped, leaving no empty entry, and
    // that the spoken lines keep their order.
    script.beats = {Beat{.move = "wag", .say = "one"}, Beat{.move = "hop"},
                    Beat{.move = "nod", .say = "three"}};
    EXPECT_EQ(script.lines(), (std::vector<std::string>{"one", "three"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
