/*
 * Takes a bundle that passes the whole validator, spoils it in small ways and compares the full
 * list of issue texts in order. expectSpoils does this for a table of Spoil entries: it makes a
 * new bundle, runs the entry's function on it and sends it through validate. As all steps run, an
 * expected list also holds the issues that a change causes elsewhere, and some entries adjust
 * other parts of the bundle to avoid them. Positions, ids and counts in the entries refer to what
 * consistentBundle builds. A few tests call TextChecks and CaseChecks directly, without a bundle.
 */
#include "content/validator/ContentValidator.hpp"

#include "content/fixtures/ValidatorFixture.hpp"
#include "content/validator/CaseChecks.hpp"
#include "content/validator/TextChecks.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::consistentBundle;
using testing::cosmetic;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Issue = ContentValidator::Issue;

// Keeps the order of the issues, so that comparing the texts also tests the order in which the
// checks report.
std::vector<std::string> descriptions(const ContentValidator::Issues& issues) {
    std::vector<std::string> texts;
    for (const auto& issue : issues)
        texts.push_back(issue.description());
    return texts;
}

// Runs all the validator's steps, so a change in one catalog can bring up issues in another.
std::vector<std::string> validated(const ContentBundle& bundle) {
    return descriptions(ContentValidator::validate(bundle));
}

// The count must not be negative, since the cast would turn -1 into an enormous length.
std::string characters(int count) {
    return std::string(static_cast<std::size_t>(count), 'x');
}

TEST(ContentValidatorTest, DescriptionJoinsFileLocationAndMessage) {
    const Issue issue{"helpers.json", "groups.home", "count says 4, found 3"};
    EXPECT_EQ(issue.description(), "helpers.json \u203A groups.home: count says 4, found 3");
}

// The sizes are pinned, so adding or removing an entry in one of these sets has to be matched
// here. "farewell" must stay out of the memory kinds because the beat checks below use it as an
// unknown one.
TEST(ContentValidatorTest, FixedSetsHaveTheirSizes) {
    EXPECT_EQ(ContentValidator::knownSources.size(), 41u);
    EXPECT_EQ(ContentValidator::memoryKinds.size(), 38u);
    EXPECT_EQ(ContentValidator::caseLines.size(), 75u);
    EXPECT_FALSE(ContentValidator::memoryKinds.contains("farewell"));
}

TEST(ContentValidatorTest, TextCheckReportsWordsThenEmojiThenLength) {
    // allowBrands lifts the ban on brands only: "dead netflix" is still reported for its first
    // word.
    struct Case {
        std::string text;
        int maxLength;
        bool allowBrands;
        std::vector<std::string> expected;
    };
    const std::string combined = "e\u0301"; // one character of two scalars
    std::string accented;
    // 140 pairs are 280 scalars and 420 bytes in UTF-8, yet this text passes a limit of 140,
    // because length counts whole characters.
    for (int i = 0; i < 140; ++i)
        accented += combined;
    // The last case breaks two rules at once. "party", a space, the emoji, a space and "time" are
    // 5 + 1 + 1 + 1 + 4 = 12 characters against a limit of 10, and the emoji is reported before
    // the length.
    const std::vector<Case> cases = {
        {characters(140), 140, false, {}},
        {characters(141), 140, false, {"f \u203A at: length 141 > 140"}},
        {accented, 140, false, {}},
        {"netflix night", 140, false, {"f \u203A at: banned.brand: netflix"}},
        {"netflix night", 140, true, {}},
        {"dead netflix", 140, true, {"f \u203A at: banned.death: dead"}},
        {"party \U0001F389 time",
         10,
         false,
         {"f \u203A at: emoji: party \U0001F389 time", "f \u203A at: length 12 > 10"}},
    };
    for (const auto& c : cases) {
        // Names the text in a failure message, as all the cases share one assertion.
        SCOPED_TRACE(c.text);
        // textIssues adds to the list it is handed, so each case needs an empty one or it would
        // also see the issues of the case before.
        ContentValidator::Issues issues;
        TextChecks::textIssues(issues, c.text, "f", "at", c.maxLength, c.allowBrands);
        EXPECT_THAT(descriptions(issues), ElementsAreArray(c.expected));
    }
}

TEST(ContentValidatorTest, CaseTextCheckReportsBrandsAndLengthButNoEmoji) {
    ContentValidator::Issues issues;
    // Seven letters, a space and the emoji make 9 characters, one over the limit. The emoji itself
    // is not reported, unlike in TextChecks::textIssues, and the file is always given as
    // cases.json.
    CaseChecks::textIssues(issues, "netflix \U0001F389", "signText", 8);
    EXPECT_THAT(descriptions(issues), ElementsAreArray({"cases.json \u203A signText: banned.brand: netflix",
                                                        "cases.json \u203A signText: length 9 > 8"}));
}

TEST(ContentValidatorTest, LineRulesBecomeIssues) {
    ContentValidator::Issues issues;
    // One text can break several rules: the hash mark is reported, and the word behind it is still
    // found in the banned list.
    TextChecks::lineRuleIssues(issues, "#dead", {}, "lines", "greeting");
    EXPECT_THAT(descriptions(issues), ElementsAreArray({"lines \u203A greeting: hashtag: #dead",
                                                        "lines \u203A greeting: banned.death: dead"}));
}

TEST(ContentValidatorTest, PlaceholdersAreAsciiNamesInBraces) {
    using Names = std::vector<std::string>;
    // Names come back in the order found with repeats kept, so "{a}{b} {a}" gives a, b, a.
    // Letters, digits and the underscore make a name; a space, a dot, an accented letter or
    // nothing at all between the braces gives none. In "{{a}} {b" the inner pair yields a, and the
    // brace that is never closed is passed over.
    const std::vector<std::pair<std::string, Names>> cases = {
        {"no braces", {}},
        {"hi {name}", {"name"}},
        {"{a}{b} {a}", {"a", "b", "a"}},
        {"{} {two words} {a.b} {\u00E9}", {}},
        {"{{a}} {b", {"a"}},
        {"{Snake_case9}", {"Snake_case9"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TextChecks::placeholdersIn(text), expected) << text;
    }
}

TEST(ContentValidatorTest, ColoursAreHashAndSixHexDigits) {
    EXPECT_TRUE(TextChecks::isColor("#aBcDe0"));
    // In turn: five digits, no hash, letters beyond F, seven digits and an empty text. Upper and
    // lower case may be mixed, as the line above shows.
    for (const auto* bad : {"#ABCDE", "AABBCC", "#GGGGGG", "#AABBCCD", ""}) {
        EXPECT_FALSE(TextChecks::isColor(bad)) << bad;
    }
}

// The ground for all entries below. An issue in the unspoilt bundle would turn up in each of their
// results, so look here first when many of them fail at once.
TEST(ContentValidatorTest, ConsistentBundleHasNoIssues) {
    EXPECT_THAT(validated(consistentBundle()), IsEmpty());
}

// One way of spoiling the bundle, with the complete list of issues it must lead to. An empty list
// means that the change is allowed.
struct Spoil {
    std::string name;
    // A plain function pointer, so the lambdas in the tables cannot capture; what they need has to
    // be built inside them.
    void (*spoil)(ContentBundle&);
    std::vector<std::string> expected;
};

void expectSpoils(const std::vector<Spoil>& spoils) {
    for (const auto& s : spoils) {
        SCOPED_TRACE(s.name);
        // A new bundle for each entry keeps changes from piling up, so entries can be added or
        // moved freely.
        auto bundle = consistentBundle();
        s.spoil(bundle);
        // Count and order both have to match, so an extra issue fails the entry just as a missing
        // one does.
        EXPECT_THAT(validated(bundle), ElementsAreArray(s.expected));
    }
}

// Returns the first helper, weather, for changing in place. The list must not be empty, and the
// reference may not outlive a change to the list's size.
HelperDefinition& helper(ContentBundle& b) {
    return b.helpers.helpers.front();
}

TEST(ContentValidatorTest, HelperChecks) {
    // A group's size is checked at two points with two wordings, so one wrong count gives both
    // "count says 2, found 1" and "count 2 but 1 helpers". Moving the only helper to another group
    // has the same effect on the group it left, besides the unknown group itself.
    expectSpoils({
        {"group count",
         [](ContentBundle& b) { b.helpers.groups[0].count = 2; },
         {"helpers.json \u203A groups.home: count says 2, found 1",
          "helpers.json \u203A groups.home: count 2 but 1 helpers"}},
        {"duplicate helper",
         [](ContentBundle& b) { b.helpers.helpers.push_back(helper(b)); },
         {"helpers.json \u203A groups.home: count says 1, found 2",
          "helpers.json \u203A helpers: duplicate helper ids",
          "helpers.json \u203A groups.home: count 1 but 2 helpers"}},
        {"unknown group",
         [](ContentBundle& b) { helper(b).group = "work"; },
         {"helpers.json \u203A groups.home: count says 1, found 0",
          "helpers.json \u203A groups.home: count 1 but 0 helpers",
          "helpers.json \u203A helpers.weather: unknown group work"}},
        {"unknown references",
         [](ContentBundle& b) {
             // Four lookups fail in one helper, and none of them stops the next. Of the three
             // sources only radio is unknown, so the other two raise nothing.
             auto& h = helper(b);
             h.pet = "rex";
             h.petSpecies = "lizard";
             h.defaultDelivery = "fax";
             h.sources = {"weather", "radio", "cpu"};
         },
         {"helpers.json \u203A helpers.weather: unknown pet rex",
          "helpers.json \u203A helpers.weather: unknown species lizard",
          "helpers.json \u203A helpers.weather: unknown delivery fax",
          "helpers.json \u203A helpers.weather: unknown source radio"}},
        {"declared tile, style and home section",
         [](ContentBundle& b) {
             // All three names are known, which makes this the counterpart of the next entry,
             // where each lookup fails.
             helper(b).tile = "care";
             helper(b).alertStyle = "sky";
             helper(b).home = "watch";
         },
         {}},
        {"unknown tile, style and home section",
         [](ContentBundle& b) {
             // The home section is reported before the alert style, although it is set after it
             // here.
             helper(b).tile = "attic";
             helper(b).alertStyle = "fog";
             helper(b).home = "garden";
         },
         {"helpers.json \u203A helpers.weather: unknown tile attic",
          "helpers.json \u203A helpers.weather: unknown home section garden",
          "helpers.json \u203A helpers.weather: unknown alert style fog"}},
        {"declared handling",
         [](ContentBundle& b) { helper(b).handling = std::vector<std::string>{"showsInCalls", "askedFor"}; },
         {}},
        {"unknown handling",
         [](ContentBundle& b) { helper(b).handling = std::vector<std::string>{"askedFor", "loud", "showsInCalls "}; },
         {"helpers.json \u203A helpers.weather: unknown handling loud",
          "helpers.json \u203A helpers.weather: unknown handling showsInCalls "}},
        {"rare pet by lower-cased name delivers", [](ContentBundle& b) { helper(b).pet = "ghost"; }, {}},
        {"stray cannot deliver",
         [](ContentBundle& b) { helper(b).pet = "biscuit"; },
         {"helpers.json \u203A helpers.weather: unknown pet biscuit"}},
        {"default outside options",
         [](ContentBundle& b) { helper(b).options[0].defaultValue = JSONValue("k"); },
         {"helpers.json \u203A helpers.weather.options.units: default k not in options"}},
        {"default that is no text",
         [](ContentBundle& b) { helper(b).options[0].defaultValue = JSONValue(3); },
         {}},
        {"default of another kind",
         [](ContentBundle& b) {
             // The same default, "k", is reported above for the option's usual kind. With the kind
             // multi it is not compared with the options.
             helper(b).options[0].kind = HelperOptionDefinition::Kind::multi;
             helper(b).options[0].defaultValue = JSONValue("k");
         },
         {}},
        {"sections in any order",
         [](ContentBundle& b) {
             // Listing f before c is fine: sections must cover the options, in whatever order.
             helper(b).options[0].sections = std::vector<HelperOptionSection>{{"All", {"f", "c"}}};
         },
         {}},
        {"option in two sections",
         [](ContentBundle& b) {
             // Both options are covered, but c appears twice, and that alone breaks the rule.
             helper(b).options[0].sections =
                 std::vector<HelperOptionSection>{{"A", {"c"}}, {"B", {"c", "f"}}};
         },
         {"helpers.json \u203A helpers.weather.options.units: sections must list every option exactly once"}},
        {"sections missing an option",
         [](ContentBundle& b) {
             // Here f is in no section. Missing and repeated options share one message.
             helper(b).options[0].sections = std::vector<HelperOptionSection>{{"A", {"c"}}};
         },
         {"helpers.json \u203A helpers.weather.options.units: sections must list every option exactly once"}},
        {"default checked before sections",
         [](ContentBundle& b) {
             // Two faults from two assignments: "k" is not an option, and with f gone from the
             // options the sections still list it. The default is reported first.
             helper(b).options[0].defaultValue = JSONValue("k");
             helper(b).options[0].options = std::vector<std::string>{"c"};
         },
         {"helpers.json \u203A helpers.weather.options.units: default k not in options",
          "helpers.json \u203A helpers.weather.options.units: sections must list every option exactly once"}},
        {"three card actions",
         [](ContentBundle& b) {
             // One action more than the two a card may have.
             helper(b).card.actions = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
         },
         {"helpers.json \u203A helpers.weather: more than two card actions"}},
        {"line and card texts",
         [](ContentBundle& b) {
             // The line and the card have locations of their own. A fault in the title is reported
             // at the card as a whole.
             helper(b).line = "the plant is dead";
             helper(b).card.title = "netflix";
         },
         {"helpers.json \u203A helpers.weather.line: banned.death: dead",
          "helpers.json \u203A helpers.weather.card: banned.brand: netflix"}},
    });
}

TEST(ContentValidatorTest, SpeciesTraitAndPetChecks) {
    expectSpoils({
        {"kind traits and coats",
         [](ContentBundle& b) {
             // The trait shy is known, so only grumpy is reported. The first colour has too few
             // digits and the second lacks its hash.
             auto& cat = b.species.kinds[0];
             cat.traitPool = {"shy", "grumpy"};
             cat.coats[0].fur = "#ABC";
             cat.coats[1].fur = "AABBCC";
         },
         {"species.json \u203A kinds.cat: unknown trait grumpy", "species.json \u203A kinds.cat.c1: fur #ABC",
          "species.json \u203A kinds.cat.c2: fur AABBCC"}},
        {"too few coats",
         [](ContentBundle& b) {
             b.species.kinds[1].coats.clear();
             // The bundle has 6 coats, 3 of them the dog's. Clearing those leaves 3, so the
             // regular count is lowered to match; otherwise the collection check would add an
             // issue of its own.
             b.species.collection.regular = 3;
         },
         {"species.json \u203A kinds.dog: expected at least 3 coats"}},
        {"dislike reported under likes",
         [](ContentBundle& b) { b.species.kinds[0].dislikes = {characters(141)}; },
         {"species.json \u203A kinds.cat.likes: length 141 > 140"}},
        {"relation edges pass",
         [](ContentBundle& b) {
             // These values lie exactly on the limits and pass: starts of -80 and 80, volatility
             // of 0.3 and 2.5. "*" is accepted in place of a kind.
             b.species.relations =
                 std::vector<KindRelation>{{.a = "cat", .b = "dog", .start = -80, .volatility = 0.3},
                                           {.a = "dog", .b = "*", .start = 80, .volatility = 2.5}};
         },
         {}},
        {"relation faults",
         [](ContentBundle& b) {
             // The second relation has a good start, but its startBA is one past the limit, and
             // one message covers both. The third names the same two kinds the other way round,
             // which counts as the same pair. Its volatility is reported before the repetition.
             b.species.relations = std::vector<KindRelation>{
                 {.a = "cat", .b = "cat", .volatility = 1},
                 {.a = "cat", .b = "dog", .start = 10, .startBA = -81, .volatility = 1},
                 {.a = "dog", .b = "cat", .volatility = 2.6},
             };
         },
         {"species.json \u203A relations.cat-cat: unknown or repeated kind",
          "species.json \u203A relations.cat-dog: start must be within \u00B180 and volatility 0.3\u20262.5",
          "species.json \u203A relations.dog-cat: start must be within \u00B180 and volatility 0.3\u20262.5",
          "species.json \u203A relations.dog-cat: pair listed twice"}},
        {"relation starts that are not numbers",
         [](ContentBundle& b) {
             // NaN compares false with every number, so a test that only asks whether a start is
             // below -80 or above 80 would let it pass. Both start and startBA are covered.
             const double nan = std::numeric_limits<double>::quiet_NaN();
             b.species.relations =
                 std::vector<KindRelation>{{.a = "cat", .b = "dog", .start = nan, .volatility = 1},
                                           {.a = "dog", .b = "*", .start = 0, .startBA = nan, .volatility = 1}};
         },
         {"species.json \u203A relations.cat-dog: start must be within \u00B180 and volatility 0.3\u20262.5",
          "species.json \u203A relations.dog-*: start must be within \u00B180 and volatility 0.3\u20262.5"}},
        {"collection totals",
         [](ContentBundle& b) { b.species.collection = {.regular = 7, .strays = 2, .rare = 0, .total = 99}; },
         {"species.json \u203A collection: regular 7 but 6 coats",
          "strays.json \u203A strays: expected 2 strays", "species.json \u203A rare: expected 0 rares"}},
        {"pair affinity",
         [](ContentBundle& b) {
             // Each name of a pair is looked up on its own, so two unknown traits give two issues.
             b.traits.pairAffinity.push_back({"grumpy", "sly", 1});
         },
         {"traits.json \u203A pairAffinity: unknown trait grumpy",
          "traits.json \u203A pairAffinity: unknown trait sly"}},
        {"starting pet",
         [](ContentBundle& b) {
             // Four broken fields give four issues in the order kind, coat, trait, line: an
             // unknown kind does not stop the coat from being checked.
             auto& pet = b.zida.zida[0];
             pet.kind = "lizard";
             pet.coat = "zz";
             pet.traits = {"grumpy"};
             pet.line = "netflix";
         },
         {"zida.json \u203A mochi: unknown kind lizard", "zida.json \u203A mochi: unknown coat zz",
          "zida.json \u203A mochi: unknown trait grumpy", "zida.json \u203A mochi: banned.brand: netflix"}},
        {"starting pet in a rare coat", [](ContentBundle& b) { b.zida.zida[0].coat = "r1"; }, {}},
        {"stray",
         [](ContentBundle& b) {
             // A line of a single space counts as empty. It is reported at "biscuit.line", while
             // the kind and the trait are reported at the stray itself.
             auto& stray = b.strays.strays[0];
             stray.kind = "lizard";
             stray.traits = {"grumpy"};
             stray.line = " ";
         },
         {"strays.json \u203A biscuit: unknown kind lizard",
          "strays.json \u203A biscuit: unknown trait grumpy",
          "strays.json \u203A biscuit.line: empty: empty line"}},
    });
}

TEST(ContentValidatorTest, EventFactAndCosmeticChecks) {
    expectSpoils({
        {"short calendar still checks its entries",
         [](ContentBundle& b) {
             // Three entries in place of eight, and each is still looked up. An entry that starts
             // with "rare:" is sought among the rares and the others among the cosmetics' names.
             // "netflix" fails twice, as an unknown item and as a brand, and the banned word comes
             // after all the lookups.
             b.events.events[0].calendar = {"rare:r9", "Gold crown", "netflix"};
         },
         {"events.json \u203A events.fair: calendar needs 8 entries",
          "events.json \u203A events.fair: unknown rare rare:r9",
          "events.json \u203A events.fair: calendar item Gold crown not in cosmetics.json",
          "events.json \u203A events.fair: calendar item netflix not in cosmetics.json",
          "events.json \u203A events.fair: banned.brand: netflix"}},
        {"event texts",
         [](ContentBundle& b) {
             // The finale's choice is reported at the event itself, whereas rehearsals have a
             // location of their own.
             b.events.events[0].finale.choice = "pick the dead one";
             b.events.events[0].rehearsals = {"netflix"};
         },
         {"events.json \u203A events.fair: banned.death: dead",
          "events.json \u203A events.fair.rehearsals: banned.brand: netflix"}},
        {"everyday",
         [](ContentBundle& b) {
             // Two entries in place of seven. Red hat is a cosmetic's name and passes, so only
             // Crown is reported.
             b.events.everyday = {"Red hat", "Crown"};
         },
         {"events.json \u203A everyday: needs 7 entries, Sunday first",
          "events.json \u203A everyday: item Crown not in cosmetics.json"}},
        {"facts allow brands only",
         [](ContentBundle& b) {
             // The first fact names a brand and passes. The third is reported as space[2], because
             // positions count from 0.
             b.facts.topics[0].facts = {"netflix has shows", "stars", "a dead star"};
         },
         {"facts.json \u203A space[2]: banned.death: dead"}},
        {"cosmetic texts and design",
         [](ContentBundle& b) {
             auto& hat = b.cosmetics.cosmetics[0];
             hat.name = "netflix hat";
             hat.shape = std::string(CosmeticDefinition::customShape);
             hat.paths = std::vector<CustomPath>{{"M0 0 L10 10 Z", "red"}};
             // Events name cosmetics by their name, so renaming the hat would break each mention
             // of Red hat. The first calendar entry follows the new name, which costs a brand
             // issue at the event, and the other mentions move to Blue scarf.
             b.events.events[0].calendar[0] = "netflix hat";
             b.events.events[0].calendar[4] = "Blue scarf";
             b.events.everyday = std::vector<std::string>(7, "Blue scarf");
         },
         [] {
             // This list is worked out while the table is being built, before any entry runs.
             std::vector<std::string> expected = {"events.json \u203A events.fair: banned.brand: netflix",
                                                  "cosmetics.json \u203A hat: banned.brand: netflix"};
             // A separate hat with the same shape and path as the spoilt one. Asking it for its
             // design issues saves repeating their wording here, but the two hats have to be kept
             // alike.
             auto hat = cosmetic("hat", "Red hat", CosmeticDefinition::Slot::head);
             hat.shape = std::string(CosmeticDefinition::customShape);
             hat.paths = std::vector<CustomPath>{{"M0 0 L10 10 Z", "red"}};
             const auto design = hat.designIssues();
             // Without this, a design that raised nothing would leave the entry passing while
             // testing only the brand issues.
             EXPECT_FALSE(design.empty());
             for (const auto& message : design)
                 expected.push_back("cosmetics.json \u203A hat: " + message);
             return expected;
         }()},
        {"job outfits",
         [](ContentBundle& b) {
             auto& all = b.cosmetics.cosmetics;
             all.erase(all.begin() + 2); // the chef loses the apron
             // guard gets clothes but no accessory, and pilot gets two accessories but no clothes,
             // so both halves of the rule are tried.
             all.push_back(cosmetic("vest", "Vest", CosmeticDefinition::Slot::body, "guard"));
             all.push_back(cosmetic("cap", "Cap", CosmeticDefinition::Slot::head, "pilot"));
             all.push_back(cosmetic("pin", "Pin", CosmeticDefinition::Slot::neck, "pilot"));
         },
         {"cosmetics.json \u203A chef: a job needs clothes and at least one accessory",
          "cosmetics.json \u203A guard: a job needs clothes and at least one accessory",
          "cosmetics.json \u203A pilot: a job needs clothes and at least one accessory"}},
        {"duplicate cosmetic ids",
         [](ContentBundle& b) { b.cosmetics.cosmetics.push_back(b.cosmetics.cosmetics[1]); },
         {"cosmetics.json \u203A cosmetics: duplicate ids"}},
    });
}

// Returns the beat that the expected texts call walk0. The list must not be empty.
BeatTemplate& firstBeat(ContentBundle& b) {
    return b.beats.beats.front();
}

TEST(ContentValidatorTest, BeatChecks) {
    // The bundle holds exactly 60 templates, the fewest allowed, so removing one is enough to
    // reach 59.
    expectSpoils({
        {"too few templates",
         [](ContentBundle& b) { b.beats.beats.pop_back(); },
         {"beats.json \u203A beats: need 60+ beat templates, found 59"}},
        {"places, topics and texts",
         [](ContentBundle& b) {
             // The shared places and topics are reported before any single beat.
             b.beats.places = {"netflix"};
             b.beats.topics = std::vector<std::string>{"dead ends"};
             firstBeat(b).title = "netflix";
             firstBeat(b).nextTime = "netflix";
         },
         {"beats.json \u203A places: banned.brand: netflix", "beats.json \u203A topics: banned.death: dead",
          "beats.json \u203A beats.walk0.title: banned.brand: netflix",
          "beats.json \u203A beats.walk0.nextTime: banned.brand: netflix"}},
        {"roles and role order",
         [](ContentBundle& b) {
             // One list breaks the rule in both directions: it names c, which is no role of this
             // beat, and leaves out b, which is.
             firstBeat(b).roleOrder = {"a", "c"};
         },
         {"beats.json \u203A beats.walk0: roleOrder names unknown role c",
          "beats.json \u203A beats.walk0: role b missing from roleOrder"}},
        {"role traits",
         [](ContentBundle& b) {
             // A role can ask for one trait or for any of several, and both fields are looked up.
             // bold is known, so of the second role's traits only sly is reported.
             firstBeat(b).roles["a"].trait = "grumpy";
             firstBeat(b).roles["b"].anyTrait = std::vector<std::string>{"bold", "sly"};
         },
         {"beats.json \u203A beats.walk0: unknown trait grumpy",
          "beats.json \u203A beats.walk0: unknown trait sly"}},
        {"placeholders that need conditions",
         [](ContentBundle& b) {
             // {A} and {Place} can be used in this beat as it stands. The others need something it
             // lacks, and {PLACE} shows that capitals matter.
             firstBeat(b).text = "{A} at {Place} with {oppKind}, {crew}, {about}, {PLACE}, {mood}";
         },
         {"beats.json \u203A beats.walk0: unknown placeholder {oppKind}",
          "beats.json \u203A beats.walk0: unknown placeholder {crew}",
          "beats.json \u203A beats.walk0: unknown placeholder {about}",
          "beats.json \u203A beats.walk0: unknown placeholder {PLACE}",
          "beats.json \u203A beats.walk0: unknown placeholder {mood}"}},
        {"placeholders the conditions bring",
         [](ContentBundle& b) {
             // Each placeholder gets what it needs: oppRecent brings {opp}, crew brings {crew}, a
             // role that reports on another brings {about}, and the entry in vars brings {mood}.
             auto& beat = firstBeat(b);
             beat.text = "{opp} of {crew} heard {about} {mood}";
             beat.require = BeatConditions{.oppRecent = true, .crew = true};
             beat.roles["b"].reports = "a";
             beat.vars = std::map<std::string, std::vector<std::string>>{{"mood", {"glad"}}};
         },
         {}},
        {"false conditions bring nothing",
         [](ContentBundle& b) {
             firstBeat(b).text = "{opp} {crew}";
             // A condition that is present but false counts like one that is absent: its value
             // decides, not whether it was written.
             firstBeat(b).require = BeatConditions{.oppRecent = false, .crew = false};
         },
         {"beats.json \u203A beats.walk0: unknown placeholder {opp}",
          "beats.json \u203A beats.walk0: unknown placeholder {crew}"}},
        {"memory kinds",
         [](ContentBundle& b) {
             // Two effects, of which only the memory is reported; the trust effect between role a
             // and "1" passes.
             firstBeat(b).effects = std::vector<StoryEffect>{
                 StoryEffect{
                     .memory =
                         MemoryEffect{.kind = "farewell", .owners = {}, .actors = {}, .templateText = ""}},
                 StoryEffect{.trust = std::vector<std::string>{"a", "1"}}};
         },
         {"beats.json \u203A beats.walk0: unknown memory kind farewell"}},
    });
}

// Finds the surprise by its id, so entries need not know its position. The reference points into
// the list and may not be used after surprises are added or removed.
SurpriseDefinition& picnic(ContentBundle& b) {
    for (auto& surprise : b.surprises.surprises) {
        if (surprise.id == "picnic") return surprise;
    }
    // There is no surprise to refer to at this point, so the test program stops instead of
    // returning a bad reference.
    std::abort();
}

TEST(ContentValidatorTest, SurpriseBelongingAndLineChecks) {
    // Two entries expect no reports of things that look wrong. A step may name a key whose pool is
    // empty, because only an unknown key is an issue, and a line may write Mochi and Biscuit with
    // capitals, since the line rules are given the pets' names.
    expectSpoils({
        {"word lists",
         [](ContentBundle& b) {
             b.surprises.crewNames = std::vector<std::string>{"netflix crew"};
             // Leaving out a word list is allowed, so the gifts add no issue between the other
             // two.
             b.surprises.gifts = std::nullopt;
             b.surprises.chatTopics = std::vector<std::string>{"the dead"};
         },
         {"surprises.json \u203A crewNames: banned.brand: netflix",
          "surprises.json \u203A chatTopics: banned.death: dead"}},
        {"steps and choices",
         [](ContentBundle& b) {
             // Steps and choices both name line keys, and both are looked up. The choice's label
             // is checked as a text before its line key.
             auto& s = picnic(b);
             s.steps.push_back({.action = SurpriseStep::Action::speak, .mood = "grumpy", .line = "nope"});
             s.steps.push_back({.action = SurpriseStep::Action::speak, .line = "loan.back"}); // an empty pool
             s.choices->push_back({.id = "leave", .label = "netflix", .effects = {}, .line = "nada"});
         },
         {"surprises.json \u203A surprises.picnic: unknown mood grumpy",
          "surprises.json \u203A surprises.picnic: no lines for key nope",
          "surprises.json \u203A surprises.picnic.choices: banned.brand: netflix",
          "surprises.json \u203A surprises.picnic: no lines for key nada"}},
        {"weights the household draws by, and the surprises it starts",
         [](ContentBundle& b) {
             picnic(b).weight = -0.5;
             // The copy is made while the original already has its weight of -0.5, and then gets
             // an id and a weight of its own. Together they try a negative and an infinite weight.
             b.surprises.surprises.push_back(picnic(b));
             b.surprises.surprises.back().id = "kite.day";
             b.surprises.surprises.back().weight = std::numeric_limits<double>::infinity();
             // The surprise the household needs is removed last here but reported first, ahead of
             // the weights.
             std::erase_if(b.surprises.surprises, [](const SurpriseDefinition& d) { return d.id == "chat.giggles"; });
         },
         {"surprises.json \u203A surprises: no surprise chat.giggles, which the household starts",
          "surprises.json \u203A surprises.picnic: the weight is a finite number of 0 or more",
          "surprises.json \u203A surprises.kite.day: the weight is a finite number of 0 or more"}},
        {"step numbers",
         [](ContentBundle& b) {
             using Action = SurpriseStep::Action;
             auto& s = picnic(b);
             // 0 and 600 are the limits and pass, so seven steps give five issues. NaN and
             // infinity are caught as well, and the messages print the numbers in short form, as
             // in -1, 600.5 and 1e+308.
             for (const double seconds : {0.0, 600.0, -1.0, 600.5, 1e308, std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity()})
                 s.steps.push_back({.action = Action::wait, .seconds = seconds});
             // A standoff is held to the same range as a wait, and the message names the action.
             s.steps.push_back({.actor = "a", .action = Action::standoff, .target = "b", .seconds = -4});
         },
         {"surprises.json \u203A surprises.picnic: wait seconds -1 outside 0 to 600",
          "surprises.json \u203A surprises.picnic: wait seconds 600.5 outside 0 to 600",
          "surprises.json \u203A surprises.picnic: wait seconds 1e+308 outside 0 to 600",
          "surprises.json \u203A surprises.picnic: wait seconds nan outside 0 to 600",
          "surprises.json \u203A surprises.picnic: wait seconds inf outside 0 to 600",
          "surprises.json \u203A surprises.picnic: standoff seconds -4 outside 0 to 600"}},
        {"belonging names and topics",
         [](ContentBundle& b) {
             // A name of 24 characters passes and one of 25 does not. Topics have a limit of their
             // own, 30.
             b.belongings.items[0].name = characters(24);
             b.belongings.items[1].name = characters(25);
             b.belongings.items[1].topic = characters(31);
         },
         {"belongings.json \u203A belongings.bike1.name: length 25 > 24",
          "belongings.json \u203A belongings.bike1.topic: length 31 > 30"}},
        {"line entries",
         [](ContentBundle& b) {
             // Each field of the entry gets its own check, in the order text, traits, moods,
             // kinds. The location gives only the pool's key, so it does not tell which line of
             // the pool is meant.
             auto& entry = b.lines.pools["greeting"][1];
             entry.text = "#dead";
             entry.traits = std::vector<std::string>{"shy", "sly"};
             entry.moods = std::vector<std::string>{"grumpy"};
             entry.kinds = std::vector<std::string>{"lizard"};
         },
         {"lines \u203A greeting: hashtag: #dead", "lines \u203A greeting: banned.death: dead",
          "lines \u203A greeting: unknown trait sly", "lines \u203A greeting: unknown mood grumpy",
          "lines \u203A greeting: unknown kind lizard"}},
        {"line rules know the pet names",
         [](ContentBundle& b) { b.lines.pools["greeting"][0].text = "hello Mochi and Biscuit"; },
         {}},
        {"the chases' lines",
         [](ContentBundle& b) {
             // These keys are demanded by name, so a pool can be missed even when no surprise
             // speaks it.
             b.lines.pools.erase("chase.caught");
             b.lines.pools.erase("laser.gone");
         },
         {"lines \u203A chase.caught: the chases need lines for this key",
          "lines \u203A laser.gone: the chases need lines for this key"}},
        {"the visitors' lines",
         [](ContentBundle& b) {
             // The visitors have required keys too, reported with a message of their own.
             b.lines.pools.erase("opp.team");
             b.lines.pools.erase("imposter.sus");
         },
         {"lines \u203A opp.team: the visitors need lines for this key",
          "lines \u203A imposter.sus: the visitors need lines for this key"}},
    });
}

TEST(ContentValidatorTest, RelaysCatalogsOwnChecks) {
    // These catalogs check themselves and return plain messages, to which the validator adds a
    // file and a location. Where a message already starts with its file, the name appears twice,
    // as in "alerts.json › styles: alerts.json: ...".
    expectSpoils({
        {"alert styles",
         [](ContentBundle& b) { b.alerts.styles[0].helpers = {}; },
         {"alerts.json \u203A styles: alerts.json: helper weather has no alert style"}},
        {"motions",
         [](ContentBundle& b) { b.motions.motions.push_back(b.motions.motions[0]); },
         {"motions.json \u203A bounceMotion: id used twice"}},
        {"celebrations",
         [](ContentBundle& b) { b.celebrations.teams = {{.team = "owls", .does = "moonwalk"}}; },
         {"celebrations.json \u203A teams: celebrations.json: team owls has unknown routine moonwalk"}},
    });

    auto bundle = consistentBundle();
    bundle.deliveries.levels.pop_back();
    // Asks the spoilt catalog itself for its messages, so this test fixes only the prefix the
    // validator adds and not their wording.
    const auto own = bundle.deliveries.issues(bundle.motions);
    // Stops the test if removing a level raised nothing, since two empty lists would then match
    // and prove nothing.
    ASSERT_FALSE(own.empty());
    std::vector<std::string> expected;
    for (const auto& message : own)
        expected.push_back("deliveries.json \u203A catalog: " + message);
    EXPECT_THAT(validated(bundle), ElementsAreArray(expected));
}

TEST(ContentValidatorTest, StepsRunInTheirFixedOrder) {
    // One bundle gets a fault for each of nine catalogs, so the expected list shows the order of
    // the steps: helpers, species, beats, surprises, belongings, cases, lines, motions, shows. A
    // new step needs a fault here and its issue at the matching place in the list.
    auto bundle = consistentBundle();
    // Spoiled in reverse order of the steps that find them.
    bundle.shows.shows[0].piece = "opera";
    // Copies the second motion, spinMotion, so its id occurs twice.
    bundle.motions.motions.push_back(bundle.motions.motions[1]);
    bundle.lines.pools["greeting"][0].moods = std::vector<std::string>{"grumpy"};
    bundle.cases.types.pop_back();
    // The name's length is reported before the prop, although the prop is spoilt first.
    bundle.belongings.items[0].prop = "rocket";
    bundle.belongings.items[0].name = characters(25);
    picnic(bundle).steps[0].mood = "grumpy";
    // Removing the first surprise moves the later ones down. The change to picnic's step above
    // stays, because it was made in the surprise itself and moves along with it. The missing scene
    // is reported before that mood.
    bundle.surprises.surprises.erase(bundle.surprises.surprises.begin()); // news.street
    // Only b is left out of the order this time, so the sixth beat gives a single issue.
    bundle.beats.beats[5].roleOrder = {"a"};
    bundle.species.kinds[0].traitPool = {"grumpy"};
    helper(bundle).sources = {"radio"};

    EXPECT_THAT(validated(bundle), ElementsAreArray({
                                       "helpers.json \u203A helpers.weather: unknown source radio",
                                       "species.json \u203A kinds.cat: unknown trait grumpy",
                                       "beats.json \u203A beats.walk5: role b missing from roleOrder",
                                       "surprises.json \u203A surprises: no scene news.street",
                                       "surprises.json \u203A surprises.picnic: unknown mood grumpy",
                                       "belongings.json \u203A belongings.bike0.name: length 25 > 24",
                                       "belongings.json \u203A belongings.bike0: no drawing for prop rocket",
                                       "cases.json \u203A types: no type fuss",
                                       "lines \u203A greeting: unknown mood grumpy",
                                       "motions.json \u203A spinMotion: id used twice",
                                       "shows.json \u203A shows.show0: unknown piece opera",
                                   }));
}

} // namespace
} // namespace kobble::content
