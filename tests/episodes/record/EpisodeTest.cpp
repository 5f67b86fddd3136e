/*
 * Checks how a saved episode becomes the text a player reads, and that it survives JSON. The
 * sample episode and the map of current names feed the cases: names() joins the current names with
 * those kept in the cast, and render(), the titles and the teaser then fill placeholders from the
 * joined map. A test that needs a variation builds or copies a sample and changes that copy, so
 * the cases don't influence each other.
 */
#include "episodes/record/Episode.hpp"

#include "brain/pets/Pet.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

// The ids stand for different situations: Bo and Mo have current names, kGone is named only in the
// sample's cast, and kStranger is in neither, so no name can be found for it.
const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const core::Uuid kGone = *core::Uuid::parse("16FD2706-8BAF-433B-82EB-8C7FADA847DA");
const core::Uuid kStranger = *core::Uuid::parse("A1B2C3D4-0000-4000-8000-000000000009");

std::string pet(core::Uuid id) { return brain::Memory::petParam(id); }

// Parameter keys are lower case even where the template says {A}; the capital only asks for a
// raised first letter.
EpisodeBeat heistBeat() {
    return EpisodeBeat{*core::Uuid::parse("A1B2C3D4-0000-4000-8000-000000000001"),
                       "heist.seeds",
                       "heist",
                       "{A} took the seeds while {b} slept.",
                       {{"a", pet(kBo)}, {"b", pet(kGone)}},
                       core::Date{1700003600.5},
                       {kBo, kGone},
                       0.75,
                       true};
}

// The beat lies inside the time away: that starts at 1700000000, the beat comes 3600.5 seconds
// later and the return 36000 seconds later, which is 10 hours. The fractions in the dates let the
// JSON round trip show that parts of a second are kept.
Episode sample() {
    Episode e;
    e.id = *core::Uuid::parse("A1B2C3D4-0000-4000-8000-000000000002");
    e.number = 12;
    e.day = 40;
    e.created = core::Date{1700090000.25};
    e.awayFrom = core::Date{1700000000};
    e.awayTo = core::Date{1700036000};
    e.titleTemplate = "The Great Seed Heist";
    e.beats = {heistBeat()};
    e.nextTime = "Will {a} confess?";
    e.nextTimeParams = {{"a", pet(kMo)}};
    e.cliffhangerPet = kMo;
    // Bo is "Old Bo" here but "Bo" in kCurrent, so a test can tell which source wins.
    e.cast = std::vector<EpisodeCast>{{kBo, "Old Bo", brain::Kind::fox, "rust", {"scarf"}},
                                      {kGone, "Pip", brain::Kind::owl, "snow", {}}};
    return e;
}

// The lower-case "mo" makes {A} and {a} give visibly different results.
const brain::PetNames kCurrent{{kBo, "Bo"}, {kMo, "mo"}};

// The locale, time zone and texts are fixed, so results don't depend on the settings of the
// machine running the tests.
std::string render(std::string_view text, const TemplateParams& params, const brain::PetNames& names) {
    static const brain::DisplayLocale english{"en_US", *core::Calendar::inTimeZone("UTC")};
    return Episode::render(text, params, names, english, content::Translations::english());
}

TEST(EpisodeTest, NamesKeepCurrentNamesAndFillLeaversFromTheCast) {
    const brain::PetNames names = sample().names(kCurrent);
    EXPECT_EQ(names.at(kBo), "Bo");
    EXPECT_EQ(names.at(kGone), "Pip");
    EXPECT_EQ(names.at(kMo), "mo");

    // With no cast there is nothing to add, so the result is exactly the current names and kGone
    // has no entry.
    Episode withoutCast = sample();
    withoutCast.cast.reset();
    EXPECT_EQ(withoutCast.names(kCurrent), kCurrent);
}

TEST(EpisodeTest, RendersPlaceholdersRaisedFirstLettersAndUnknownOnes) {
    const Episode e = sample();
    const brain::PetNames names = e.names(kCurrent);
    EXPECT_EQ(render("{A} took the seeds while {b} slept.", heistBeat().params, names),
              "Bo took the seeds while Pip slept.");
    // {c} has no parameter, so it stays in the text as written.
    EXPECT_EQ(render("{A} and {a} saw {c}.", {{"a", pet(kMo)}}, names), "Mo and mo saw {c}.");
    EXPECT_EQ(render("{a} waved.", {{"a", pet(kStranger)}}, names), "a friend waved.");
    // The id that gave "Pip" above falls back to "a friend" here, because kCurrent is passed
    // without the cast. To name a pet that has left, a caller must go through names() first.
    EXPECT_EQ(render("{a} waved.", {{"a", pet(kGone)}}, kCurrent), "a friend waved.");
    // A rendered value is not searched again for placeholders.
    EXPECT_EQ(render("{a} met {b}.", {{"a", pet(kBo)}, {"b", pet(kMo)}}, {{kBo, "{b}"}, {kMo, "Mo"}}),
              "{b} met Mo.");
    // A value that is not a pet parameter is inserted as text. Raising must work on the whole
    // letter: é takes two bytes in UTF-8, so handling a single byte would miss it.
    EXPECT_EQ(render("{A} came.", {{"a", "élodie"}}, {}), "Élodie came.");
}

// A story saved before its lines of the last visitor changed holds the old wording ("the fox the
// Fox"), whose translations are gone: it reads as the line reads now, in the language.
TEST(EpisodeTest, ALineSavedInAnOldWordingReadsAsItReadsNow) {
    const struct {
        const char* language;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"en", "{a} spotted {opp} the {oppKind} again and kept watch {place}.",
         "Bo spotted the fox again and kept watch along the bottom of the screen."},
        {"de", "{a} spotted {opp} the {oppKind} again and kept watch {place}.",
         "Bo hat gesehen, dass der Fuchs wieder da war, und am unteren Bildschirmrand entlang Wache gehalten."},
        {"de", "{a} told {b} the story of {opp} the {oppKind} again. It gets bigger each time.",
         "Bo hat mo wieder erzählt, wie der Fuchs damals kam. Die Geschichte wird jedes Mal größer."},
    };
    // One set of parameters serves all the cases, so {b} goes unused in the first two. The values
    // are English, yet the German results contain "der Fuchs" and "am unteren Bildschirmrand
    // entlang", so translating the sentence alone would not be enough.
    const TemplateParams params{{"a", pet(kBo)},
                                {"b", pet(kMo)},
                                {"opp", "the fox"},
                                {"oppKind", "Fox"},
                                {"place", "along the bottom of the screen"}};
    for (const auto& c : cases) {
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", c.language);
        EXPECT_EQ(Episode::render(c.stored, params, kCurrent,
                                  brain::DisplayLocale{c.language, *core::Calendar::inTimeZone("UTC")}, texts),
                  c.shown)
            << c.language << ": " << c.stored;
    }
}

TEST(EpisodeTest, TitlesAndTeaser) {
    const Episode e = sample();
    const brain::PetNames names = e.names(kCurrent);
    EXPECT_EQ(e.shortTitle(names), "The Great Seed Heist");
    EXPECT_EQ(e.title(names), "Episode 12: The Great Seed Heist");
    EXPECT_EQ(e.nextTimeText(names), "Will mo confess?");
    Episode noTeaser = e;
    // Without teaser text the answer is nullopt, not an empty string, even though nextTimeParams
    // is still filled.
    noTeaser.nextTime.reset();
    EXPECT_EQ(noTeaser.nextTimeText(names), std::nullopt);
}

// The time is rounded to whole hours before the wording is chosen: 47 h 29 min stays 47 hours,
// while 47 h 30 min becomes 48 and reads as days. Days are then cut down, not rounded, so 71 hours
// is 2 days and 72 is 3. One hour takes the singular.
TEST(EpisodeTest, AwayDescriptionRoundsHoursAndSwitchesToDays) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {47 * 3600.0 + 29 * 60, "You were gone 47 hours"}, {47 * 3600.0 + 30 * 60, "You were gone 2 days"},
        {71 * 3600.0, "You were gone 2 days"},           {72 * 3600.0, "You were gone 3 days"},
        {3600.0, "You were gone 1 hour"},                  {29 * 60.0, "You were gone 0 hours"},
    };
    for (const Case& c : cases) {
        Episode e = sample();
        e.awayTo = e.awayFrom.adding(c.seconds);
        EXPECT_EQ(e.awayDescription(), c.text) << c.seconds;
    }
}

TEST(EpisodeTest, JsonRoundTripAndOptionalKeys) {
    const Episode e = sample();
    const std::string text = core::encodeText(e).value();
    EXPECT_EQ(core::decodeText<Episode>(text).value(), e);

    Episode bare = e;
    bare.nextTime.reset();
    bare.cliffhangerPet.reset();
    bare.cast.reset();
    bare.nextTimeParams.clear();
    const std::string bareText = core::encodeText(bare).value();
    // An empty optional leaves its key out altogether; it is not written as null.
    EXPECT_EQ(bareText.find("\"nextTime\""), std::string::npos);
    EXPECT_EQ(bareText.find("null"), std::string::npos);
    EXPECT_EQ(core::decodeText<Episode>(bareText).value(), bare);

    // These keys are required even when they hold a plain false or an empty map. Each is cut out
    // with its trailing comma, so the rest is still well-formed JSON and decoding fails because of
    // the missing key. If a key were not found, erase() would throw std::out_of_range.
    for (const char* key : {"\"isSample\":false,", "\"nextTimeParams\":{},"}) {
        std::string missing = bareText;
        missing.erase(missing.find(key), std::string_view(key).size());
        EXPECT_FALSE(core::decodeText<Episode>(missing).has_value()) << key;
    }
}

TEST(EpisodeTest, CastCopiesThePet) {
    brain::Pet p;
    p.id = kBo;
    p.name = "Bo";
    p.kind = brain::Kind::otter;
    p.coat = "brown";
    p.outfit = {"hat"};
    // The outer parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(EpisodeCast::of(p), (EpisodeCast{kBo, "Bo", brain::Kind::otter, "brown", {"hat"}}));
}

} // namespace
} // namespace kobble::episodes
