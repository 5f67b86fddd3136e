/*
 * Checks the three steps from a key to a spoken line: entries gathers the candidates, pick chooses
 * one by speaker, hour and recent lines, and render fills the parameters into its text. The pick
 * tests either leave one possible answer or draw many times from seeded generators and look at
 * what came out. pick advances the generator it is given, so its state is part of what is tested.
 * The last two tests read events.json and the translations from the source tree, so a change to
 * that content can change their results.
 */
#include "dialogue/LinePicker.hpp"

#include "content/catalogs/story/EventCatalog.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Codec.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace kobble::dialogue {
namespace KOBBLE_TEST_UNIT {

using content::LineEntry;
using TimeOfDay = content::LineEntry::TimeOfDay;

const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kGone = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// A general line: it has no condition, so it fits any speaker, or none, at any hour.
LineEntry plain(std::string text) { return LineEntry{.text = std::move(text)}; }

LineEntry at(std::string text, TimeOfDay time) { return LineEntry{.text = std::move(text), .time = time}; }

// An empty list still counts as a condition, one that no pet meets. To leave the mood open, use
// plain instead.
LineEntry forMoods(std::string text, std::vector<std::string> moods) {
    return LineEntry{.text = std::move(text), .moods = std::move(moods)};
}

// Only the id and the line matter here: entries offers the line under the key "helper." followed
// by the id.
content::HelperDefinition helper(std::string id, std::string line) {
    content::HelperDefinition definition;
    definition.id = std::move(id);
    definition.line = std::move(line);
    return definition;
}

LinePicker pickerOf(std::map<std::string, std::vector<LineEntry>> pools,
                    std::vector<content::HelperDefinition> helpers = {}) {
    auto bundle = std::make_shared<content::ContentBundle>();
    bundle->lines.pools = std::move(pools);
    bundle->helpers.helpers = std::move(helpers);
    return LinePicker(std::move(bundle));
}

brain::Pet pet(core::Mood mood, std::vector<std::string> traits = {}, core::Kind kind = core::Kind::cat) {
    brain::Pet result;
    result.id = kBo;
    result.name = "Bo";
    result.mood = mood;
    result.traits = std::move(traits);
    result.kind = kind;
    return result;
}

// Keeps the order of the entries, so a comparison also checks that pool lines come before a
// helper's line.
std::vector<std::string> texts(const std::vector<LineEntry>& entries) {
    std::vector<std::string> result;
    for (const auto& entry : entries)
        result.push_back(entry.text);
    return result;
}

// Starts from the same generator state on each call, so the result says nothing about chance. Use
// it where at most one line can be said.
std::optional<std::string> pickOnce(const LinePicker& picker, std::string key, const brain::Pet* speaker, int hour,
                                    const std::vector<std::string>& recent = {}) {
    core::PCG32 rng = core::PCG32::seeded(7, 1);
    return picker.pick(brain::LineRequest{std::move(key), {}}, speaker, hour, recent, rng);
}

TEST(LinePickerEntries, FallBackToShorterKeysAndOfferHelperLines) {
    // A key is tried whole, then shortened at its last dot until a filled pool or a helper
    // matches: "helper.dev.test" becomes "helper.dev", then "helper". A matching helper ends the
    // search even without a pool, which is why "helper.water" gives "drink up" and not the general
    // helper line as well.
    const LinePicker picker = pickerOf(
        {{"greeting", {plain("hi")}},
         {"greeting.night", {}},
         {"helper", {plain("a helper line")}},
         {"helper.recap", {plain("recap pool")}}},
        {helper("recap", "your day, in short"), helper("water", "drink up"), helper("dev.build", "build done")});
    struct Case {
        std::string key;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"greeting.morning", {"hi"}},               // no pool: the shorter key
        {"greeting.night", {"hi"}},                 // an empty pool counts as none
        {"greeting", {"hi"}},
        {"nothing", {}},                            // no pool and no dot left
        {"nothing.at.all", {}},
        {"helper.recap", {"recap pool", "your day, in short"}}, // the pool, then the helper's line
        {"helper.water", {"drink up"}},             // no pool: the helper alone
        {"helper.dev.build", {"build done"}},       // a dotted helper id is tried whole first
        {"helper.dev.test", {"a helper line"}},     // then cut down to the pool "helper"
        {"helper.unknown", {"a helper line"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(picker.entries(c.key)), c.expected) << c.key;
}

TEST(LinePickerPick, KeepsLinesThatFitThePetAndTheHour) {
    // "shy frog" needs both the trait and the kind, while "never" has an empty mood list and must
    // not turn up in any case. Lines without a time, such as "grr", fit at any hour once the pet
    // matches.
    const LinePicker picker = pickerOf({{"idle",
                                         {at("good morning", TimeOfDay::morning), at("nice day", TimeOfDay::day),
                                          at("evening!", TimeOfDay::evening), at("zzz", TimeOfDay::night),
                                          forMoods("grr", {"angry"}),
                                          LineEntry{.text = "shy frog", .traits = {{"shy"}}, .kinds = {{"frog"}}},
                                          LineEntry{.text = "never", .moods = std::vector<std::string>{}}}}});
    // At hour 16 this cat can say the daytime line, which asks nothing of the pet, and "grr",
    // which asks nothing of the hour.
    const brain::Pet angryCat = pet(core::Mood::angry);
    const brain::Pet shyFrog = pet(core::Mood::neutral, {"shy"}, core::Kind::frog);
    struct Case {
        const brain::Pet* speaker;
        int hour;
        std::set<std::string> possible;
    };
    // Each case is drawn often enough to see every possible line and nothing else.
    const std::vector<Case> cases{
        {nullptr, 5, {"good morning"}},
        {nullptr, 11, {"good morning"}},
        {nullptr, 12, {"nice day"}},
        {nullptr, 16, {"nice day"}},
        {nullptr, 17, {"evening!"}},
        {nullptr, 21, {"evening!"}},
        {nullptr, 22, {"zzz"}},
        {nullptr, 4, {"zzz"}},
        {nullptr, 0, {"zzz"}},
        {nullptr, 24, {"zzz"}},
        {nullptr, -1, {"zzz"}},
        {&angryCat, 16, {"nice day", "grr"}},
        {&shyFrog, 22, {"zzz", "shy frog"}},
    };
    for (const auto& c : cases) {
        // A new generator for each case keeps its draws the same when cases are added or
        // reordered.
        core::PCG32 rng = core::PCG32::seeded(3, 5);
        std::set<std::string> seen;
        // The history stays empty, so a line just said can come again. Each case has a line for
        // its hour, so the result can be dereferenced.
        for (int i = 0; i < 200; ++i)
            seen.insert(*picker.pick(brain::LineRequest{"idle", {}}, c.speaker, c.hour, {}, rng));
        // Comparing whole sets fails both for a line that should not be said and for one that
        // never came up.
        EXPECT_EQ(seen, c.possible) << "hour " << c.hour;
    }
}

TEST(LinePickerPick, FallsBackToGeneralLinesOfAnyHourWhenNothingFits) {
    // Both lines are bound to a mood, so there is no general line to fall back on. No speaker, or
    // a pet in a third mood, gets no line at all.
    const LinePicker onlyForPets = pickerOf({{"petted", {forMoods("purr", {"happy"}), forMoods("hmph", {"sad"})}}});
    EXPECT_EQ(pickOnce(onlyForPets, "petted", nullptr, 10), std::nullopt);
    const brain::Pet angry = pet(core::Mood::angry);
    EXPECT_EQ(pickOnce(onlyForPets, "petted", &angry, 10), std::nullopt);

    // The general line is written for the evening, but with nothing fitting it is said at any hour;
    // an empty condition list is not general.
    const LinePicker withGeneral = pickerOf(
        {{"petted", {forMoods("purr", {"happy"}), at("evening purr", TimeOfDay::evening),
                     LineEntry{.text = "nobody", .kinds = std::vector<std::string>{}}}}});
    // These hours are night, morning and day. None is evening, so the line can only come from the
    // fallback.
    for (int hour : {0, 9, 13})
        EXPECT_EQ(pickOnce(withGeneral, "petted", nullptr, hour), "evening purr") << hour;
}

TEST(LinePickerPick, TheOnlyFittingLineIsSaidEvenWhenRecent) {
    // The general morning line is fresh but does not fit the night: the fallback applies only when
    // nothing fits, so the recent night line is repeated.
    const LinePicker picker = pickerOf({{"idle", {at("night line", TimeOfDay::night), at("morning line", TimeOfDay::morning)}}});
    EXPECT_EQ(pickOnce(picker, "idle", nullptr, 23, {"night line"}), "night line");
}

TEST(LinePickerPick, AvoidsTheLastTwentyLines) {
    const LinePicker picker = pickerOf({{"idle", {plain("a"), plain("b")}}});
    // The history runs from oldest to newest. With the 19 fillers below it holds 20 entries, and
    // "a" is the oldest of them.
    std::vector<std::string> recent{"a"};
    for (int i = 0; i < 19; ++i)
        recent.push_back("filler " + std::to_string(i));
    // "a" is the 20th line back: still avoided.
    for (int seed = 0; seed < 20; ++seed) {
        // One pick from each of 20 seeds: if "a" were still allowed, it would be very unlikely to
        // stay away from all of them.
        core::PCG32 rng = core::PCG32::seeded(static_cast<std::uint64_t>(seed), 1);
        EXPECT_EQ(picker.pick({"idle", {}}, nullptr, 12, recent, rng), "b");
    }
    // One more line and "a" is out of the window: both may be said again.
    recent.push_back("filler 19");
    // The history now has 21 entries and "a" lies just outside the last 20. Both lines are fresh,
    // so a single pick proves nothing and the results are collected over 40 seeds.
    std::set<std::string> seen;
    for (int seed = 0; seed < 40; ++seed) {
        core::PCG32 rng = core::PCG32::seeded(static_cast<std::uint64_t>(seed), 1);
        seen.insert(*picker.pick({"idle", {}}, nullptr, 12, recent, rng));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
}

TEST(LinePickerPick, WithEveryLineRecentTheOneSaidLongestAgoWinsWithoutADraw) {
    const LinePicker picker = pickerOf({{"idle", {plain("a"), plain("b"), plain("c")}}});
    struct Case {
        std::vector<std::string> recent;
        std::string expected;
    };
    // What counts is where a line last appears. In the second case a is last at index 3, b at 1
    // and c at 2, so b wins; going by first appearance, a would. In the third, c is both first and
    // last, which leaves b at index 2 as the oldest.
    const std::vector<Case> cases{
        {{"b", "c", "a"}, "b"},
        {{"a", "b", "c", "a"}, "b"},      // the last time counts, not the first
        {{"c", "c", "b", "a", "c"}, "b"},
    };
    for (const auto& c : cases) {
        core::PCG32 rng = core::PCG32::seeded(1, 1);
        // A copy of the state before the pick. If the forced choice used up a draw, the lines
        // picked after it from the same generator would shift.
        const core::PCG32 before = rng;
        EXPECT_EQ(picker.pick({"idle", {}}, nullptr, 12, c.recent, rng), c.expected);
        EXPECT_EQ(rng, before);
    }
}

TEST(LinePickerPick, DrawsOnceWithConditionedLinesTwoAndAHalfTimesAsLikely) {
    const LinePicker picker = pickerOf({{"idle", {plain("general"), at("daytime", TimeOfDay::day)}}});
    core::PCG32 rng = core::PCG32::seeded(11, 2);
    int daytime = 0;
    constexpr int draws = 7000;
    for (int i = 0; i < draws; ++i) {
        // The copy is moved on by exactly one 32-bit draw and must then equal the generator pick
        // has used. rng itself carries on through the loop, so the draws form one sequence.
        core::PCG32 expected = rng;
        expected.next32();
        if (picker.pick({"idle", {}}, nullptr, 13, {}, rng) == "daytime") ++daytime;
        ASSERT_EQ(rng, expected) << "one draw per pick";
    }
    // 2.5 / 3.5 of the draws.
    EXPECT_NEAR(daytime / double(draws), 2.5 / 3.5, 0.02);
}

TEST(LinePickerRender, FillsParametersAndTidiesWhatIsLeft) {
    // kGone is left out on purpose of the lookup: a pet parameter whose id has no name here is
    // rendered as "a friend".
    const brain::PetNames names{{kBo, "Bo"}};
    const brain::DisplayLocale locale{"en_US", *core::Calendar::inTimeZone("UTC")};
    const auto& english = content::Translations::english();
    const auto render = [&](std::string_view text, const std::map<std::string, std::string>& params) {
        return LinePicker::render(text, params, names, locale, english);
    };
    const std::string bo = brain::Memory::petParam(kBo);
    const std::string gone = brain::Memory::petParam(kGone);
    // Removing {missing} leaves two spaces between "and" and "there", which the tidying turns into
    // one.
    EXPECT_EQ(render("hi {other} and {missing} there", {{"other", bo}}), "hi Bo and there");
    // The unfilled placeholder at the end leaves a trailing space, which is cut off.
    EXPECT_EQ(render("bye {other} {later}", {{"other", bo}}), "bye Bo");
    EXPECT_EQ(render("{a}{a} again", {{"a", bo}}), "BoBo again");
    EXPECT_EQ(render("{other} waves", {{"other", gone}}), "a friend waves");
    // Each pair of spaces becomes one and the result is not scanned again: two spaces give one,
    // three give two.
    EXPECT_EQ(render("a  b   c", {}), "a b  c");                 // one pass of halving
    // The newline is not trimmed, and it shields anything before it from the trimming at the end.
    EXPECT_EQ(render(" \t{x} ok\n", {}), "ok\n");                // spaces and tabs only
    // Braces count as a placeholder only around a key. Text with spaces inside, or nothing inside,
    // is kept as written, while dots, digits and underscores belong to a key, as the next case
    // shows.
    EXPECT_EQ(render("keep {not a key} and {}", {}), "keep {not a key} and {}");
    EXPECT_EQ(render("{dotted.key_1} gone", {}), "gone");
    EXPECT_EQ(render("plain {thing}", {{"thing", "snack"}}), "plain snack");
}

TEST(LinePickerRender, AFilledInNameIsNeverTreatedAsAPlaceholder) {
    const brain::DisplayLocale locale{"en_US", *core::Calendar::inTimeZone("UTC")};
    // The pet's name looks like a placeholder that also has a value. Filling one parameter after
    // another over the whole text could give "hi happy Bo, happy"; inserted text must not be
    // scanned again.
    const brain::PetNames names{{kBo, "{mood} Bo"}};
    EXPECT_EQ(LinePicker::render("hi {other}, {mood}", {{"other", brain::Memory::petParam(kBo)}, {"mood", "happy"}},
                                 names, locale, content::Translations::english()),
              "hi {mood} Bo, happy");
}

// An event's short name fills a pet's line in a sentence the language builds around it: with its
// article where the name carries one, around a compound where the case would change it.
TEST(LinePickerRender, AnEventsShortNameReadsRightInTheLanguagesSentence) {
    // Read as binary so that the decoder gets the bytes unchanged.
    std::ifstream file(KOBBLE_SOURCE_DIR "/content/events.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto catalog = core::decodeText<content::EventCatalog>(text);
    ASSERT_TRUE(catalog.has_value());
    // Searches by the id member. The iterator may be used only after the check against end()
    // below.
    const auto sports = std::ranges::find(catalog->events, "sportsday", &content::EventDefinition::id);
    ASSERT_NE(sports, catalog->events.end());
    ASSERT_TRUE(sports->shortName.has_value());
    const brain::DisplayLocale locale{"en_US", *core::Calendar::inTimeZone("UTC")};
    // The French text has a narrow no-break space, U+202F, before the exclamation mark. Typed
    // directly, it would look like an ordinary space.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "tout est prêt pour la fête du sport\u202f!"},
        {"es", "¡estás listo para la fiesta del deporte!"},
        {"it", "sei pronto per la festa dello sport!"},
        {"pt-BR", "você tá pronto para a gincana esportiva!"},
        {"de", "du bist bereit für die Sport-Woche!"},
    };
    for (const auto& [language, expected] : cases) {
        // The English sentence is the key for looking up its translation. The locale stays en_US
        // throughout, so the wording of the result depends on texts alone.
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", language);
        EXPECT_EQ(LinePicker::render(texts("you're ready for {event}!"), {{"event", *sports->shortName}}, {}, locale, texts),
                  expected)
            << language;
    }
}

// A count fills its plural block in the pet's language, so one day reads as one day.
TEST(LinePickerRender, ACountReadsRightForEveryValue) {
    const brain::DisplayLocale locale{"en_US", *core::Calendar::inTimeZone("UTC")};
    // In a plural block, # stands for the count and the words one and other name the forms. These
    // strings are also the keys for the translations, so they have to match the content files
    // character for character.
    const std::string exam = "exam in {days, plural, one {# day} other {# days}}. a little every day.";
    const std::string countdown = "{name} in {days, plural, one {# day} other {# days}}!";
    const std::string late = "it's been {hours, plural, one {# hour} other {# hours}}!";
    const std::string timeOut = "{b}, that's a time-out. {minutes, plural, one {# minute} other {# minutes}}.";
    const std::string stool = "to the stool, please. {n, plural, one {# minute} other {# minutes}}.";
    const std::string uptime = "{days, plural, one {# day} other {# days}} without a restart. that's a lot.";
    struct Case {
        const char* language;
        // A reference to one of the strings above, which live until the end of the test.
        const std::string& line;
        const char* count;
        const char* expected;
    };
    // English has two forms, but Russian needs three here: 1 день, 3 дня, 5 дней. Arabic has a
    // dual that drops the digit, so a count of 2 appears as a word alone. A name given as a
    // parameter, such as "Bo's party", stays untranslated.
    const Case cases[] = {
        {"en", exam, "1", "exam in 1 day. a little every day."},
        {"en", exam, "4", "exam in 4 days. a little every day."},
        {"en", countdown, "1", "Bo's party in 1 day!"},
        {"ru", exam, "1", "экзамен через 1 день. понемногу каждый день."},
        {"ru", exam, "3", "экзамен через 3 дня. понемногу каждый день."},
        {"ru", exam, "5", "экзамен через 5 дней. понемногу каждый день."},
        {"ar", exam, "2", "الامتحان بعد يومين. قليلًا كل يوم."},
        {"de", countdown, "1", "Bo's party in 1 tag!"},
        {"ja", exam, "1", "試験まであと1日。毎日すこしずつ。"},
        {"en", late, "1", "it's been 1 hour!"},
        {"ru", late, "2", "уже 2 часа прошло!"},
        {"ru", timeOut, "3", "Bo, тайм-аут. 3 минуты."},
        {"ru", stool, "5", "на табуретку, пожалуйста. 5 минут."},
        {"ar", stool, "2", "إلى الكرسي الصغير لو سمحت. دقيقتان."},
        {"ru", uptime, "3", "3 дня без перезагрузки. это много."},
        {"ru", uptime, "7", "7 дней без перезагрузки. это много."},
        {"ar", uptime, "2", "يومان بلا إعادة تشغيل. هذا كثير."},
    };
    for (const auto& [language, line, count, expected] : cases) {
        const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", language);
        // One set of parameters serves all the lines; those a line does not mention have no effect
        // on it.
        const std::map<std::string, std::string> params{
            {"days", count}, {"hours", count}, {"minutes", count}, {"n", count}, {"name", "Bo's party"}, {"b", "Bo"}};
        // The sentence is translated first and filled afterwards, so the count picks among the
        // forms of the translated block, not the English one.
        EXPECT_EQ(LinePicker::render(texts(line), params, {}, locale, texts), expected) << language << " " << count;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::dialogue
