/*
 * Checks which messages DeliveryCatalog::issues gives for a whole catalog, by spoiling a sound
 * catalog in known ways and comparing the complete list, wording and order included. The
 * table-driven tests pair a label and a change with the messages expected. issuesAfter builds the
 * fixtures, applies the change and collects the messages, while prefixed adds the file name that
 * the tables leave out. Because the unspoiled catalog gives no messages, whatever turns up was
 * caused by the change. Rewording or reordering a check therefore means editing the lists here.
 */
#include "content/fixtures/DeliveryFixture.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using namespace testing;
using Messages = std::vector<std::string>;
using Change = void (*)(DeliveryCatalog&, MotionCatalog&);

// An empty list stays empty, so a case that expects no messages can pass {} through here like the
// others.
Messages prefixed(const Messages& tails) {
    Messages out;
    for (const auto& tail : tails)
        out.push_back("deliveries.json: " + tail);
    return out;
}

// Both fixtures are built anew for each call, so a change cannot leak into the next case. Change
// is a plain function pointer: the lambdas handed in must capture nothing, and their auto&
// parameters are settled by the conversion to it.
Messages issuesAfter(const Change& change) {
    auto catalog = soundDeliveries();
    auto motions = deliveryMotions();
    change(catalog, motions);
    return catalog.issues(motions);
}

// The baseline for the tests below: if the fixture itself had a problem, its message would show up
// in their exact comparisons as well.
TEST(DeliveryIssues, TheSoundCatalogHasNone) {
    EXPECT_EQ(soundDeliveries().issues(deliveryMotions()), Messages{});
}

// One problem for each check, all in one catalog: the messages come in the checks' fixed order,
// not in the order the problems were made.
TEST(DeliveryIssues, EveryCheckInItsFixedOrder) {
    // Several changes below break two or more rules at once, and their messages end up far apart
    // in the list because the checks run rule by rule rather than entry by entry.
    auto catalog = soundDeliveries();
    auto motions = deliveryMotions();
    std::erase(catalog.blocked.words, "stupid");
    catalog.blocked.phrases.push_back("Go Away");
    catalog.blocked.inside.push_back("bad");
    catalog.templates[2].mood = "grumpy";
    catalog.signs.push_back("fantastic");
    // The hyphen breaks the id rule and top is refused as an anchor. The art name sign is known,
    // so no third message follows.
    catalog.props.push_back({"big-sign", "Big sign", "sign", "top"});
    // Gives two messages: the id spin is taken already, and 2.5 s differs from the 2.0 s of
    // spinMotion.
    catalog.moves.push_back({"spin", "Spin again", "spinMotion", 2.5});
    // The copy keeps the id cheer, which makes it a duplicate, and its loudness of 1 is above the
    // limit of 0.9. The message prints the number as 1.0.
    auto loud = catalog.moods[0];
    loud.loudness = 1;
    catalog.moods.push_back(loud);
    catalog.exits[0].move = "twirl";
    catalog.entrances[0].duration = 4.5;
    // One second below the minimum of 600.
    catalog.goodFor[0].seconds = 599;
    catalog.limits.maxProps = 4;
    // Must come before the swap below, though index 2 is not touched by it: level 3 stays last,
    // and swapping the first two is what makes the order 2, 1, 3.
    catalog.levels[2].extraLoudness = 0.31;
    std::swap(catalog.levels[0], catalog.levels[1]);
    // 259200 s is exactly 3 days and allowed, so this entry is reported for its id and not for its
    // length.
    catalog.goodFor.push_back({"3d", 259200, "Three days"});
    auto roaming = soundTemplate("roam");
    roaming.place = "moon";
    catalog.templates.push_back(roaming);
    // Three messages come from this place: the id has a hyphen, the name is 21 characters long,
    // one over the limit, and no template is set there.
    catalog.places.push_back({"park-side", "A very long park name"});
    catalog.templates.push_back(soundTemplate("Office-4"));
    // A single letter is one short of a plain id. Without a move, the exit is not held to the
    // rules about the move it plays.
    catalog.exits.push_back({"w", "W", 1.5, std::nullopt});
    catalog.entrances.push_back({"Hop", "Hop", 1.0, std::nullopt});
    catalog.version = 3;

    EXPECT_EQ(catalog.issues(motions),
              (Messages{
                  "deliveries.json: version 3",
                  "deliveries.json: mood id cheer used twice",
                  "deliveries.json: entrance id Hop is not a plain id",
                  "deliveries.json: exit id w is not a plain id",
                  "deliveries.json: move id spin used twice",
                  "deliveries.json: prop id big-sign is not a plain id",
                  "deliveries.json: template id Office-4 is not a plain id",
                  "deliveries.json: place id park-side is not a plain id",
                  "deliveries.json: place park-side needs a name of 1 to 20 characters",
                  "deliveries.json: place park-side has fewer than 3 templates",
                  "deliveries.json: template roam is set in unknown place moon",
                  "deliveries.json: goodFor id 3d is not a plain id",
                  "deliveries.json: levels must be 1, 2 and 3",
                  "deliveries.json: level 3 is out of range",
                  "deliveries.json: limits are outside what the rest of the app expects",
                  "deliveries.json: goodFor 24h must be 10 minutes to 3 days",
                  "deliveries.json: hop lasts 4.5 s (0.5 to 4)",
                  "deliveries.json: exit wave plays unknown move twirl",
                  "deliveries.json: mood cheer loudness 1.0",
                  "deliveries.json: move spin says 2.5 s, its motion lasts 2.0 s",
                  "deliveries.json: prop big-sign is placed at top",
                  "deliveries.json: sign word fantastic is 1 to 8 characters",
                  "deliveries.json: template office-3 has unknown mood grumpy",
                  "deliveries.json: blocked.inside bad must be 6 or more plain letters",
                  "deliveries.json: blocked entry Go Away must be lower case",
                  "deliveries.json: blocked is missing stupid (mean in ContentRules)",
              }));
}

// Covers the id rules, which differ by kind: plain ids for moods and moves, hyphens allowed for
// templates, digits and an h for the good-for periods. In each list the duplicate messages come
// before those about form.
TEST(DeliveryIssues, IdsAreUniqueAndOfTheirKindsForm) {
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"a third copy gives a second message; duplicates before forms",
         [](auto& c, auto&) {
             // A full copy of a sound mood, so that the id is the one thing wrong with it.
             auto copy = c.moods[0];
             // With the original, cheer occurs three times and gives two messages. Cheer with a
             // capital is a different id, not a duplicate, but breaks the form. Both duplicate
             // messages come first even though the second copy is added after Cheer.
             for (const char* id : {"cheer", "Cheer", "cheer", "sad-face", "x"}) {
                 copy.id = id;
                 c.moods.push_back(copy);
             }
         },
         {"mood id cheer used twice", "mood id cheer used twice", "mood id Cheer is not a plain id",
          "mood id sad-face is not a plain id", "mood id x is not a plain id"}},
        {"plain ids: a lower-case letter, then 1 to 24 letters or digits",
         [](auto& c, auto&) {
             // The second id has 25 characters, a letter and 24 more, and passes; the third has 26
             // and fails. The accented letter shows that plain means unaccented, and the last id
             // that a trailing line break is not overlooked.
             for (const char* id : {"aB3", "a234567890123456789012345", "a2345678901234567890123456", "3d",
                                    "a b", "caf\u00e9", "spin\n"})
                 c.moves.push_back({id, "Move", "spinMotion", 2.0});
         },
         {"move id a2345678901234567890123456 is not a plain id", "move id 3d is not a plain id",
          "move id a b is not a plain id", "move id caf\u00e9 is not a plain id",
          "move id spin\n is not a plain id"}},
        {"template ids may hold hyphens but no capitals",
         [](auto& c, auto&) {
             // A hyphen may even end the id, as in a1-. A capital, an underscore and a single
             // letter are refused.
             for (const char* id : {"a-b", "a1-", "A-b", "a_b", "t"})
                 c.templates.push_back(soundTemplate(id));
         },
         {"template id A-b is not a plain id", "template id a_b is not a plain id",
          "template id t is not a plain id"}},
        {"good-for ids are 1 to 3 digits and h",
         [](auto& c, auto&) {
             // The form does not look at the value: 0h and 168h both pass. 24h is well formed but
             // already in the sound catalog, so it counts as a duplicate. The 3600 s keeps each
             // entry inside the allowed period.
             for (const char* id : {"0h", "12h", "168h", "1234h", "12hr", "h", "12H", "24h"})
                 c.goodFor.push_back({id, 3600, "Some hours"});
         },
         {"goodFor id 24h used twice", "goodFor id 1234h is not a plain id",
          "goodFor id 12hr is not a plain id", "goodFor id h is not a plain id",
          "goodFor id 12H is not a plain id"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;
}

// Covers the link between places and templates in both directions: a template must name a known
// place, and a known place needs enough templates. A template without a place counts as set in
// other.
TEST(DeliveryIssues, PlacesNeedANameAndThreeTemplates) {
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"no places: every template is set in an unknown place, one without a place in other",
         [](auto& c, auto&) {
             // With no places left there is nothing to have too few templates, so the messages are
             // about the templates alone, one for each of the three.
             c.places.clear();
             c.templates[1].place.reset();
         },
         {"template office-hello is set in unknown place office",
          "template office-2 is set in unknown place other",
          "template office-3 is set in unknown place office"}},
        {"two templates are too few",
         [](auto& c, auto&) { c.templates.pop_back(); },
         {"place office has fewer than 3 templates"}},
        {"templates without a place fill the place other",
         [](auto& c, auto&) {
             // Declaring other makes it a place like the rest, which then needs its own three
             // templates.
             c.places.push_back({"other", "Elsewhere"});
             for (const char* id : {"o-1", "o-2", "o-3"}) {
                 c.templates.push_back(soundTemplate(id));
                 // soundTemplate comes with a place set. Left in, it would count towards that
                 // place and other would be reported as having too few.
                 c.templates.back().place.reset();
             }
         },
         {}},
        {"names of 1 to 20 user-perceived characters",
         [](auto& c, auto&) {
             // Twenty letters alone would just fit. The flags added below, each two code points
             // but one character, bring the name to 40.
             c.places[0].name = std::string(20, 'a');
             c.places.push_back({"flags", ""});
             for (int i = 0; i < 20; ++i)
                 c.places[0].name += "\U0001F1EB\U0001F1F7"; // 40 characters
             // The name made here is 40 code points but 20 characters, so it passes; a count of
             // code points would report it. The place is still reported for having no templates.
             c.places.push_back({"accents", ""});
             for (int i = 0; i < 20; ++i)
                 c.places.back().name += "e\u0301";
         },
         {"place office needs a name of 1 to 20 characters", "place flags needs a name of 1 to 20 characters",
          "place flags has fewer than 3 templates", "place accents has fewer than 3 templates"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;
}

// Tries numbers on and just past their bounds, which shows that the bounds themselves are allowed.
TEST(DeliveryIssues, NumbersStayInTheirRanges) {
    // Comparisons with NaN are false, so a check that asks whether a value is below the minimum or
    // above the maximum would let it through. It is constexpr so that the lambdas can read it
    // without a capture, which would stop them converting to Change.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"levels out of order",
         [](auto& c, auto&) { std::swap(c.levels[1], c.levels[2]); },
         {"levels must be 1, 2 and 3"}},
        {"two levels, each still checked",
         [](auto& c, auto&) {
             // Dropping level 3 breaks the rule about the set of levels, yet level 1 still gets
             // its range check and is reported for a scale of 0.29.
             c.levels.pop_back();
             c.levels[0].scale = 0.29;
         },
         {"levels must be 1, 2 and 3", "level 1 is out of range"}},
        {"level bounds are included",
         [](auto& c, auto&) {
             // A scale may run from 0.3 to 1.6, and the extra loudness may reach 0.3.
             c.levels[0].scale = 0.3;
             c.levels[2].scale = 1.6;
             c.levels[2].extraLoudness = 0.3;
         },
         {}},
        {"a level that is not a number",
         [](auto& c, auto&) { c.levels[1].extraLoudness = nan; },
         {"level 2 is out of range"}},
        {"limits at their bounds",
         [](auto& c, auto&) {
             // Replaces the whole struct. Members not named here, such as secondsPerCharacter,
             // fall back to their defaults rather than keeping the fixture's values.
             c.limits = {.maxBeats = 12,
                         .maxLine = 60,
                         .maxWords = 100000,
                         .maxSeconds = 60,
                         .maxScriptBytes = 4096,
                         .maxEnvelopeBytes = 4096,
                         .maxProps = 3};
         },
         {}},
        {"every failing limit gives one message",
         [](auto& c, auto&) {
             // Four limits are out of bounds at once, but the check covers them together and does
             // not say which one failed.
             c.limits.maxBeats = 13;
             c.limits.maxSeconds = 60.5;
             c.limits.maxProps = 0;
             c.limits.maxEnvelopeBytes = 5000;
         },
         {"limits are outside what the rest of the app expects"}},
        {"four props",
         [](auto& c, auto&) { c.limits.maxProps = 4; },
         {"limits are outside what the rest of the app expects"}},
        {"good-for periods from 10 minutes to 3 days",
         [](auto& c, auto&) {
             // The id is not compared with the length: 1h may stand for 600 s. Both ends, 600 and
             // 259200, are allowed, and one second beyond either is reported.
             c.goodFor = {{"1h", 600, "Ten minutes"},
                          {"2h", 259200, "Three days"},
                          {"3h", 599, "Short"},
                          {"4h", 259201, "Long"},
                          {"24h", 86400, "A day"}};
         },
         {"goodFor 3h must be 10 minutes to 3 days", "goodFor 4h must be 10 minutes to 3 days"}},
        {"mood loudness from 0 to 0.9",
         [](auto& c, auto&) {
             auto mood = c.moods[0];
             for (double loudness : {0.0, 0.9, -0.1, 0.95, nan}) {
                 // Ids follow the number of moods before each is added. The sound catalog has one,
                 // so the loudness values run from m1 to m5, and the three bad ones are m3, m4 and
                 // m5.
                 mood.id = "m" + std::to_string(c.moods.size());
                 mood.loudness = loudness;
                 c.moods.push_back(mood);
             }
         },
         {"mood m3 loudness -0.1", "mood m4 loudness 0.95", "mood m5 loudness nan"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;
}

// Covers how entrances, exits, moves and motions depend on each other's durations. Here the
// changes also reach into the motion catalog, the second argument.
TEST(DeliveryIssues, EntrancesExitsAndMoves) {
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"durations from 0.5 to 4, entrances first; exits must outlast their move",
         [](auto& c, auto&) {
             // An exit of the same length as its move is already too short; it has to be longer.
             // Its message comes after the duration messages of both lists.
             c.exits[0].duration = 1.0; // bounce lasts 1.0 too
             // The move rules are for exits: this entrance names the unknown twirl, and the next
             // one the 2.0 s spin for 0.5 s, and neither is reported for it.
             c.entrances.push_back({"slow", "Slow", 0.49, "twirl"});
             c.entrances.push_back({"quick", "Quick", 0.5, "spin"});
             c.exits.push_back({"late", "Late", 4.01, std::nullopt});
             c.exits.push_back({"still", "Still", 4, std::nullopt});
         },
         {"slow lasts 0.49 s (0.5 to 4)", "late lasts 4.01 s (0.5 to 4)",
          "exit wave is shorter than the move it plays"}},
        {"an exit that plays an unknown move",
         [](auto& c, auto&) { c.exits[0].move = "twirl"; },
         {"exit wave plays unknown move twirl"}},
        {"an exit without a move",
         [](auto& c, auto&) {
             // With no move to outlast, the shortest allowed duration of 0.5 s is enough.
             c.exits[0].move.reset();
             c.exits[0].duration = 0.5;
         },
         {}},
        {"a missing motion hides the motion's other checks",
         [](auto& c, auto&) { c.moves[0].motion = "nope"; },
         {"move bounce uses missing motion nope"}},
        {"a move keeps its motion's duration within a millisecond",
         [](auto&, auto& m) {
             // Bounce is 1.0 s, so a difference of 0.0005 s is tolerated. Spin is 2.0 s, and 0.002
             // s is too much.
             m.motions[0].duration = 1.0005;
             m.motions[1].duration = 2.002;
         },
         {"move spin says 2.0 s, its motion lasts 2.002 s"}},
        {"a motion may not hold props itself",
         [](auto&, auto& m) {
             // One prop key is enough for the message, while the empty list set on the second
             // motion counts as holding no props.
             m.motions[0].tracks.props = std::vector<Motion::PropKey>{{.t = 0, .prop = "cup"}};
             m.motions[1].tracks.props = std::vector<Motion::PropKey>{};
         },
         {"motion bounceMotion holds props itself; a delivery's props come from its beats"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;
}

// One mood breaks rule after rule to fix the order inside a mood, and a second shows that a mood
// is finished before the next begins.
TEST(DeliveryIssues, MoodChecksInTheirOrder) {
    const auto issues = issuesAfter([](auto& c, auto&) {
        // This reference points into the vector and may dangle once push_back below makes it grow,
        // so use it only before that.
        auto& mood = c.moods[0];
        // The id stays cheer, so there is no duplicate. Of the suggested moves, bounce is known
        // and passes; hop is an entrance, not a move, and is reported like zip.
        mood = {.id = "cheer",
                .name = "Stupid mood",
                .face = "grumpy",
                .loudness = 0.95,
                .tint = "#FFF",
                .ink = "#GGGGGG",
                .enter = "fly",
                .exit = "vanish",
                .move = "twirl",
                .suggest = {"bounce", "hop", "zip"}};
        // Copied just to get an object of the right type; the assignment below replaces its
        // contents. Its tint shows that hex digits may mix cases, its ink that a trailing line
        // break spoils a colour.
        auto colours = c.moods[0];
        colours = {.id = "tints",
                   .name = "Tints",
                   .face = "sus",
                   .loudness = 0,
                   .tint = "#aBcDeF",
                   .ink = "#FFAA00\n",
                   .enter = "hop",
                   .exit = "wave",
                   .move = "spin",
                   .suggest = {}};
        c.moods.push_back(colours);
    });
    EXPECT_EQ(issues, prefixed({
                          "mood cheer has face grumpy, not a rig mood",
                          "mood cheer loudness 0.95",
                          "mood cheer enters with unknown fly",
                          "mood cheer leaves with unknown vanish",
                          "mood cheer has unknown move twirl",
                          "mood cheer suggests unknown move hop",
                          "mood cheer suggests unknown move zip",
                          "mood cheer colour #FFF",
                          "mood cheer colour #GGGGGG",
                          "mood cheer name: banned.mean: stupid",
                          "mood tints colour #FFAA00\n",
                      }));
}

TEST(DeliveryIssues, PropsSignsAndTemplates) {
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"prop art and anchor",
         [](auto& c, auto&) {
             // The art is checked before the anchor, so balloon gives two messages in that order.
             // The pillow shows an art and an anchor that are accepted.
             c.props.push_back({"balloon", "Balloon", "balloon", "onTop"});
             c.props.push_back({"pillow", "Pillow", "pillow", "ground"});
         },
         {"prop balloon names unknown art balloon", "prop balloon is placed at onTop"}},
        {"sign words of 1 to 8 user-perceived characters",
         [](auto& c, auto&) {
             // Eight letters fit and nine do not. Two flags are four code points but two
             // characters, and an e with two accents is one. The empty word leaves a double space
             // in its message.
             c.signs = {
                 "hello",        "abcdefgh", "abcdefghi", "", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA",
                 "e\u0301\u0301"};
         },
         {"sign word abcdefghi is 1 to 8 characters", "sign word  is 1 to 8 characters"}},
        {"template messages follow the templates' order",
         [](auto& c, auto&) {
             // Changed last template first on purpose: the message about office-hello still comes
             // before the one about office-3.
             c.templates[2].level = 9;
             c.templates[0].good = "1h";
         },
         {"template office-hello is good for unknown 1h", "template office-3 has level 9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;
}

// Covers the three blocked lists and their tie to the text rules: a covered word that a catalog
// fails to block is reported with its category.
TEST(DeliveryIssues, BlockedListsAreWellFormedAndCoverTheTextRules) {
    const struct {
        const char* label;
        Change change;
        Messages expected;
    } cases[] = {
        {"letter runs of six or more plain letters",
         [](auto& c, auto&) {
             // Only the first entry passes. The others are too short, hold a hyphen, hold a
             // capital, or start with an accented letter, which is not plain even in lower case.
             c.blocked.inside = {"abcdef", "abcde", "abc-def", "Abcdef", "\u00e4bcdef"};
         },
         {"blocked.inside abcde must be 6 or more plain letters",
          "blocked.inside abc-def must be 6 or more plain letters",
          "blocked.inside Abcdef must be 6 or more plain letters",
          "blocked.inside \u00e4bcdef must be 6 or more plain letters"}},
        {"words, then phrases, lower case and not empty",
         [](auto& c, auto&) {
             // Spaces, digits and accented lower-case letters are fine in a phrase; the empty one
             // gets the lower-case message too.
             c.blocked.phrases = {"Go away", "\u00e4rger", "", "go 2 bed"};
             // Added after the phrases but reported before them. The capital is recognised
             // although it is not an ASCII letter.
             c.blocked.words.push_back("\u00c4RGER");
         },
         {"blocked entry \u00c4RGER must be lower case", "blocked entry Go away must be lower case",
          "blocked entry  must be lower case"}},
        {"a banned word blocked as a phrase is covered",
         [](auto& c, auto&) {
             std::erase(c.blocked.words, "knife");
             c.blocked.phrases.push_back("knife");
         },
         {}},
        {"missing words in category order: mean, danger, death, romance",
         [](auto& c, auto&) {
             // Removed in the reverse of the expected order, so the messages can only match if
             // they follow the categories.
             for (const char* word : {"kiss", "kill", "gun", "fat"})
                 std::erase(c.blocked.words, word);
         },
         {"blocked is missing fat (mean in ContentRules)", "blocked is missing gun (danger in ContentRules)",
          "blocked is missing kill (death in ContentRules)",
          "blocked is missing kiss (romance in ContentRules)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(issuesAfter(c.change), prefixed(c.expected)) << c.label;

    // Words with a full stop or an apostrophe are never reported missing.
    const auto nothingBlocked = issuesAfter([](auto& c, auto&) { c.blocked.words.clear(); });
    // One message for each covered word, which holds as long as the fixture's phrases do not block
    // one of them.
    EXPECT_EQ(nothingBlocked.size(), coveredWords().size());
    for (const auto& message : nothingBlocked) {
        // The search starts behind the prefix, because the file name in it has a full stop of its
        // own and would match every time.
        EXPECT_EQ(message.find_first_of(".'", std::string_view("deliveries.json: ").size()),
                  std::string::npos)
            << message;
    }
}

// A version other than the expected one does not end the checks early, so the empty sign word is
// still found.
TEST(DeliveryIssues, AWrongVersionIsReportedAndTheRestStillChecked) {
    const auto issues = issuesAfter([](auto& c, auto&) {
        c.version = 2;
        c.signs.push_back("");
    });
    EXPECT_EQ(issues, prefixed({"version 2", "sign word  is 1 to 8 characters"}));
}

} // namespace
} // namespace kobble::content
