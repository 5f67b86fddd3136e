/*
 * Checks the map of values ProfileModel::profile hands to the profile page, and the calls that go
 * back from the page. The ProfileWindow fixture sets a model over a PetsWorld; a test changes the
 * world and asks for the profile again, since a map already fetched keeps its old values. Keys
 * that don't apply are missing from the map, so several checks ask contains instead of reading a
 * value. Actions are followed the other way, from a call on the model to what the world noted in
 * acts and comfortChosen. Languages are switched by scoped objects that must be alive while the
 * profile is fetched.
 */
#include "core/fixtures/HeldClockStyle.hpp"
#include "ui/fixtures/PetsWorld.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/profile/ProfileModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QColor>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

// The order of the members matters: the model is built from the world and the router, and router
// refers into routed, so both have to stand before it. Destruction runs backwards and takes the
// model first.
struct ProfileWindow : ::testing::Test {
    PetsWorld world;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    ProfileModel model{world.door(), world.surroundings(), world.life, router};
    // The flag all asks for the whole diary; left out, the page opens on the newest few.
    QVariantMap profile(int pet, bool all = false) { return model.profile(world.idText(pet), all); }
};

TEST_F(ProfileWindow, TrustIsShownRoundedWithItsHint) {
    struct Case {
        double trust;
        std::string text;
        bool low;
        std::string hint;
    };
    // The text is rounded, but the low flag and the hint go by the trust itself. So 3.6 reads "4 /
    // 10" and is still low, and 7.5 reads "8 / 10" without the hint that starts at 8.
    const Case cases[] = {{3.6, "4 / 10", true, "Rebuilds slowly. Treats help, chasing it around doesn't."},
                          {4, "4 / 10", false, "Getting there."},
                          {7.5, "8 / 10", false, "Getting there."},
                          {8, "8 / 10", false, "Would follow you anywhere. Within the screen."}};
    for (const Case& c : cases) {
        world.pet(2).trust = c.trust;
        const QVariantMap shown = profile(2);
        EXPECT_EQ(shown["trustText"].toString().toStdString(), c.text) << c.trust;
        EXPECT_EQ(shown["trustLow"].toBool(), c.low) << c.trust;
        EXPECT_EQ(shown["trustHint"].toString().toStdString(), c.hint) << c.trust;
    }
}

TEST_F(ProfileWindow, TheHeaderSaysWhoAndWhereTheyAre) {
    // Both ends are counted: joined on day 30 with today at 40 makes 40 - 30 + 1 = 11 days.
    QVariantMap shown = profile(0);
    EXPECT_EQ(shown["kindLine"].toString(), "Cat · with you 11 days");
    world.pet(0).joinedDay = 40; // the household's today
    EXPECT_EQ(profile(0)["kindLine"].toString(), "Cat · with you 1 day") << "one day, said as one";
    // Back to the day set up by the world, so the checks below see pet 0 as it was.
    world.pet(0).joinedDay = 30;
    shown = profile(0);
    // One sentence about the mood reaches the page as two values, cut before "since", and the
    // second keeps that word in front.
    EXPECT_EQ(shown["feeling"].toString(), "Annoyed with you") << "the grudge for taking sides";
    EXPECT_TRUE(shown["since"].toString().startsWith("since you took Void's side on "));
    EXPECT_EQ(shown["ring"].value<QColor>(), QColor("#8E4EC6")) << "the sus ring while it holds the grudge";
    EXPECT_TRUE(shown["present"].toBool());
    EXPECT_FALSE(shown["room"].toBool()) << "one screen: no room row";

    // Three pets that are somewhere else: the one in the box and the one on a trip are not
    // present, the one on vacation is. A trip alone brings an awayLine.
    EXPECT_FALSE(profile(3)["present"].toBool()) << "in the box: its controls are disabled";
    EXPECT_TRUE(profile(6)["present"].toBool()) << "on vacation they work";
    shown = profile(4);
    EXPECT_FALSE(shown["present"].toBool());
    EXPECT_TRUE(shown["awayLine"].toString().startsWith("Away at Sam's, back at "));
    EXPECT_FALSE(profile(6).contains("awayLine")) << "vacation is not a trip";

    // With a second display the room row appears. Its choices are two fixed ones plus one per
    // display, so 2 + 2 = 4.
    world.displays = {{"d1", "Left"}, {"d2", "Right"}};
    shown = profile(0);
    EXPECT_TRUE(shown["room"].toBool());
    EXPECT_EQ(shown["roomChoices"].toList().size(), 4) << "same as everyone, every display, and the two screens";
    EXPECT_EQ(shown["roomCaption"].toString(), "Mostly on Left. Still visits the other screens.");
    // A well-formed id that no pet has: the call still returns a map, with found set to false.
    EXPECT_EQ(model.profile(QString::fromStdString(core::Uuid::random().text()), false)["found"].toBool(), false);
}

TEST_F(ProfileWindow, TheComfortWeekShowsOnlyForTheComfortPetWithATap) {
    for (int day = 0; day < 7; ++day) {
        // Seven days, oldest first: day 0 lies 6 × 86400 seconds before the start and day 6 is the
        // start itself.
        world.week.push_back({.day = std::to_string(day), .date = PetsWorld::start.adding(-86400.0 * (6 - day))});
    }
    EXPECT_FALSE(profile(5).contains("week")) << "no answer this week";
    // One tap on the oldest day is enough to bring back all seven cells; the untouched ones say
    // that nothing was tapped.
    world.week[0].chip = brain::TodayChip::tired;
    const QVariantList cells = profile(5)["week"].toList();
    ASSERT_EQ(cells.size(), 7);
    EXPECT_EQ(cells[0].toMap()["colour"].toString(), "#C9B8EA");
    EXPECT_TRUE(cells[0].toMap()["accessible"].toString().endsWith(": Tired"));
    EXPECT_TRUE(cells[6].toMap()["accessible"].toString().endsWith(": nothing tapped"));
    {
        // The weekdays in the chosen language, whatever the system's.
        const core::test::HeldClockStyle german({.locale = "de-DE"});
        // Fetched again inside the block, because the weekday is put into words when the map is
        // made. The German style ends with the block.
        const QVariantMap first = profile(5)["week"].toList()[0].toMap();
        const QString accessible = first["accessible"].toString();
        // The label reads weekday, colon, then the answer; the part before the colon is the
        // weekday, and its first letter has to be the cell's letter.
        const QString weekday = accessible.section(QStringLiteral(": "), 0, 0);
        EXPECT_TRUE(QStringList({"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}).contains(weekday))
            << accessible.toStdString();
        EXPECT_EQ(first["letter"].toString(), weekday.left(1));
    }
    EXPECT_FALSE(profile(0).contains("week")) << "never for another pet";
    // A clearing the database refuses says so, and the week stays as it is kept.
    world.clearRefused = "Couldn't clear what you've tapped. It is still kept on this computer.";
    model.clearMoodTaps();
    EXPECT_EQ(model.tapsNotice().toStdString(), *world.clearRefused);
    EXPECT_TRUE(profile(5).contains("week"));
    world.clearRefused.reset();
    // With the refusal gone the same call goes through: the old notice is emptied, and without any
    // tap the week leaves the map.
    model.clearMoodTaps();
    EXPECT_EQ(model.tapsNotice(), "");
    EXPECT_FALSE(profile(5).contains("week"));
}

TEST_F(ProfileWindow, SectionsListWhatThePetHas) {
    const QVariantMap shown = profile(0);
    EXPECT_EQ(shown["bornWith"].toStringList(), (QStringList{"Curious", "Playful", "Foodie"}));
    ASSERT_EQ(shown["learned"].toList().size(), 2);
    // Three values are joined to check them in one go. A space is added before the day alone, so
    // the one after "Early bird." has to come from the label or the line.
    EXPECT_EQ(shown["learned"].toList()[0].toMap()["label"].toString() + shown["learned"].toList()[0].toMap()["line"].toString() + " " +
                  shown["learned"].toList()[0].toMap()["day"].toString(),
              "Early bird. You start early, so it does too. Day 12");
    EXPECT_EQ(shown["likes"].toStringList().front(), "Void") << "its besties first";
    EXPECT_EQ(shown["dislikes"].toStringList().front(), "Yuzu");
    EXPECT_EQ(shown["diary"].toList().size(), 3) << "five pages open on the three newest";
    EXPECT_EQ(profile(0, true)["diary"].toList().size(), 5);
    const QVariantMap page = shown["diary"].toList().front().toMap();
    EXPECT_EQ(page["heading"].toString(), "DAY 5");
    EXPECT_EQ(page["lines"].toStringList().front(), "Made up with Void.");
    EXPECT_FALSE(page["closing"].toString().isEmpty()) << "the shipped pools have closing lines";
    EXPECT_EQ(shown["memories"].toList().size(), 6);
    EXPECT_TRUE(shown["memories"].toList()[1].toMap()["grudge"].toBool());
    // A pet without pages gets a sentence with its own name in place of the diary.
    EXPECT_EQ(profile(2)["diaryEmpty"].toString(), "Barnaby hasn't written anything yet. A new page appears every morning.");
}

TEST_F(ProfileWindow, ActionsReachTheModel) {
    model.rename(world.idText(2), "  Barney ");
    model.pat(world.idText(2));
    // The pat is the second act; its content is not compared, just that it arrived.
    ASSERT_EQ(world.acts.size(), 2u);
    EXPECT_EQ(world.acts[0], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Rename{world.id(2), "  Barney "}}}))
        << "sent as typed: the brain trims";
    model.setComfort(world.idText(5), false);
    ASSERT_EQ(world.comfortChosen.size(), 1u);
    // Switching comfort off sends no pet at all, not the id of the pet it was switched off for.
    EXPECT_FALSE(world.comfortChosen[0].has_value());
    world.farewellBlock = "Barnaby is holding something for you. Take it back first.";
    EXPECT_EQ(profile(2)["farewellBlock"].toString().toStdString(), *world.farewellBlock);
}

// A story's memory is kept in English and reads in the language chosen when it is shown, its
// rehearsal and the pet it names filled in.
TEST_F(ProfileWindow, AStoryMemoryKeptInEnglishReadsInTheChosenLanguage) {
    // Cleared first, so that the memory added next is the one at the front of the list.
    world.household().memories.clear();
    world.household().memories.push_back({.id = core::Uuid::random(),
                                          .owner = world.pet(0).id,
                                          .day = 38,
                                          .at = PetsWorld::start,
                                          .kind = brain::MemoryKind::rehearsal,
                                          .actors = {world.pet(0).id},
                                          .templateText = "practised {act} with {b}",
                                          .params = {{"act", "flipping a paper pancake"},
                                                     {"b", brain::Memory::petParam(world.pet(1).id)}},
                                          .salience = 1});
    // Fetches the profile anew at each call, so the text is made in the language in force at that
    // moment.
    const auto memoryText = [&] { return profile(0)["memories"].toList().front().toMap()["text"].toString().toStdString(); };
    // The {b} parameter holds a pet's id, not its name, and becomes "Void" when the memory is
    // shown.
    EXPECT_EQ(memoryText(), "practised flipping a paper pancake with Void");
    const std::pair<const char*, const char*> cases[] = {
        {"de", "mit Void geprobt: das Wenden eines Papierpfannkuchens"},
        {"ru", "репетировали с Void: переворачивание бумажного блинчика"},
    };
    for (const auto& [language, text] : cases) {
        // Lives for one pass of the loop. In both translations the pet comes before the act, the
        // reverse of the English, so the blanks have to be filled by name and not by position. The
        // act itself is translated too.
        const content::test::ShippedLanguage chosen(language);
        EXPECT_EQ(memoryText(), text) << language;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
