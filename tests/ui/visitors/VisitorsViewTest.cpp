/*
 * Checks what the visitors window says and offers about the stray at the door, the running or next
 * event and the daily check-in. Tests set a household, content and clock on VisitorsDesk, then
 * call either the free functions that work out a line or a week, or VisitorsModel, which turns the
 * same state into maps for the view. The model reads the desk at each call, so direct tests change
 * a field and read again, while an open window needs refresh() first. Actions change nothing here;
 * they are noted in `asked`, in order.
 */
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "render/theme/Icons.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/fixtures/FakeVisitors.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/visitors/CheckInDays.hpp"
#include "ui/visitors/CheckInIcon.hpp"
#include "ui/visitors/VisitorsReads.hpp"
#include "ui/visitors/VisitorsViews.hpp"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::berlin;
using test::inBerlin;

content::LineEntry line(std::string text) { return content::LineEntry{.text = std::move(text)}; }

// A household whose stray and event the tests set by hand, over content with two strays and the
// window's line pools; what the window asked of the model is noted.
struct VisitorsDesk : test::FakeVisitors {
    // The order of adding matters: Pip and Bo are both sneaky, and the stray's hint must name the
    // first of them, skipping Miso.
    core::Uuid miso = f.add("Miso");
    core::Uuid pip = f.add("Pip", {"sneaky"});
    core::Uuid bo = f.add("Bo", {"sneaky"});
    // The desk is also what the model reads from and sends its actions to. The model is built
    // before the constructor below fills in the content, which works because it looks things up
    // when asked.
    VisitorsModel model{household, *this};

    VisitorsDesk() {
        shown.strays.strays = {{.id = "stray.fig", .name = "Fig", .kind = "dog", .fur = "#C8873A", .pronoun = "she"},
                               {.id = "stray.odd", .name = "Odd", .kind = "unicorn", .fur = "#9A8F86", .pronoun = "xe"}};
        shown.lines.pools["stray.arrive"] = {line("Hello? Anyone home?"), line("Is this the snack house?")};
        shown.lines.pools["stray.fed"] = {line("Crunchy.")};
        shown.lines.pools["rehearsal.practice"] = {line("Five, six, seven, eight!")};
        // Lines are picked by day: 10 is even, so a pool of two gives its first line, and day 11
        // its second.
        f.brain.household.day = 10;
        // The seven everyday gifts run from Sunday to Saturday, so "Treat pack" is the gift on the
        // Saturday set below.
        events = episodes::EventCalendar{
            content::EventCatalog{.everyday = {"Sunglasses", "Whisk", "Top hat", "Mystery guest", "Scarf", "Ribbon", "Treat pack"}},
            episodes::EventCalendar::householdAnchor};
        at = inBerlin(2026, 3, 28, 18, 0, 1);
        zone = berlin();
        ourIcons = true;
        frogFurs = {{"frog.sparkle", "#E8C547"}};
        // Fixed answers by style of date, whatever the day. The tests therefore check which style
        // the model asks for and where it puts the text, not how a date is formatted.
        dates = {{VisitorDate::weekdayDay, "Thu 2"}, {VisitorDate::weekday, "Thursday"},
                 {VisitorDate::weekdayMonthDay, "Saturday, March 28"}};
    }
    // Puts a fresh visit in place of the earlier one, so flags set on that, such as `gone`, do not
    // carry over. The reference points into the household and is good until the stray is reset.
    brain::StrayVisit& visit(std::string stray = "stray.fig") {
        f.brain.household.stray = brain::StrayVisit{.strayID = std::move(stray), .arrivesAt = inBerlin(2026, 3, 28, 9, 0), .arrived = true};
        return *f.brain.household.stray;
    }
    // The finale falls on day index 5: five days after Saturday 28 March is Thursday 2 April,
    // which fits the "Thu 2" the desk answers with.
    episodes::EventCalendar::ActiveEvent bakeOff(int dayIndex) {
        return {.event = {.id = "bake", .name = "Bake Off", .finale = {.name = "Grand Tasting", .choice = "Whose cake wins?"}},
                .start = inBerlin(2026, 3, 28, 4, 0), .dayIndex = dayIndex};
    }
};

// The stray is at the door if there is a visit, the content knows its id and the visit has not
// ended. The first three checks each break one of these.
TEST(VisitorsReads, TheStrayIsAtTheDoorUntilItGoesAndSaysTheLineOfItsFeeds) {
    VisitorsDesk d;
    EXPECT_FALSE(d.model.stray()["atDoor"].toBool()) << "no visit";
    d.visit("stray.gone");
    EXPECT_FALSE(d.model.stray()["atDoor"].toBool()) << "a stray the content does not know";
    d.visit().gone = true;
    EXPECT_FALSE(d.model.stray()["atDoor"].toBool()) << "a visit that ended";

    brain::StrayVisit& visit = d.visit();
    visit.arrived = false;
    QVariantMap stray = d.model.stray();
    EXPECT_EQ(stray["status"].toString(), "Arriving later today");
    EXPECT_EQ(stray["line"].toString(), "") << "no line before it arrives";
    EXPECT_FALSE(stray["canFeed"].toBool());
    visit.arrived = true;
    EXPECT_EQ(d.model.stray()["line"].toString(), "Hello? Anyone home?") << "day 10 of a pool of two";
    // One feed moves the stray from its arrival lines to the fed ones. At three feeds the button
    // is off and its label reads 3/3.
    visit.feeds = 1;
    EXPECT_EQ(d.model.stray()["line"].toString(), "Crunchy.");
    visit.feeds = 3;
    stray = d.model.stray();
    EXPECT_FALSE(stray["canFeed"].toBool());
    EXPECT_EQ(stray["feedLabel"].toString(), "Feed (3/3)");
    // Asking to move in switches to another pool of lines, and this content has none. The line is
    // then empty rather than left over from the feeds.
    visit.askedToMoveIn = true;
    EXPECT_EQ(d.model.stray()["line"].toString(), "") << "no move-in pool in this content";
}

TEST(VisitorsReads, TheHintNamesThePronounsAndTheFirstSneakyPet) {
    VisitorsDesk d;
    const struct {
        std::string pronoun;
        std::string hint;
    } rows[] = {{"she", "Feed her 3 times today and she might move in. Pip is already suspicious of her."},
                {"he", "Feed him 3 times today and he might move in. Pip is already suspicious of him."},
                {"they", "Feed them 3 times today and they might move in. Pip is already suspicious of them."},
                // A pronoun the sentences are not written for reads as "they".
                {"xe", "Feed them 3 times today and they might move in. Pip is already suspicious of them."}};
    for (const auto& row : rows) {
        content::StrayDefinition stray{.pronoun = row.pronoun};
        EXPECT_EQ(visitors::strayHint(d.f.brain.household, stray), row.hint) << row.pronoun;
    }
    // With no sneaky pet left, the second sentence is dropped whole instead of naming nobody.
    d.f.pet(d.pip).traits.clear();
    d.f.pet(d.bo).traits.clear();
    EXPECT_EQ(visitors::strayHint(d.f.brain.household, {.pronoun = "she"}), "Feed her 3 times today and she might move in.");
}

// Seconds are cut off, not rounded: from 18:00:01 there are 5:59:59 to midnight, shown as 5h 59m.
// After midnight the count stays at zero. The last two rows would fail if a day were taken as 24
// hours: from 23:30 the short day would show 1h 30m left and the long day nothing.
TEST(VisitorsReads, TimeLeftCountsToTheMidnightAfterTheArrival) {
    const struct {
        core::Date arrivesAt, now;
        std::string left;
    } rows[] = {{inBerlin(2026, 3, 28, 9, 0), inBerlin(2026, 3, 28, 18, 0, 1), "5h 59m left"},
                {inBerlin(2026, 3, 28, 9, 0), inBerlin(2026, 3, 28, 23, 59, 30), "0h 0m left"},
                {inBerlin(2026, 3, 28, 9, 0), inBerlin(2026, 3, 29, 0, 30), "0h 0m left"},
                // Days of 23 and 25 hours, when the clocks change.
                {inBerlin(2026, 3, 29, 9, 0), inBerlin(2026, 3, 29, 23, 30), "0h 30m left"},
                {inBerlin(2026, 10, 25, 9, 0), inBerlin(2026, 10, 25, 23, 30), "0h 30m left"}};
    for (const auto& row : rows)
        EXPECT_EQ(visitors::timeLeft({.arrivesAt = row.arrivesAt}, row.now, berlin()), row.left)
            << row.now.secondsSince1970;
    // A name used inside a sentence loses its capitals in English and French, accented letters
    // included. German keeps them because its nouns are capitalised, and a region such as "de-AT"
    // counts as German.
    EXPECT_EQ(visitors::inSentence("Grand Tasting", "en"), "grand tasting");
    EXPECT_EQ(visitors::inSentence("Große Verkostung", "de-AT"), "Große Verkostung");
    EXPECT_EQ(visitors::inSentence("ÉCLAIR Day", "fr"), "éclair day");
}

TEST(VisitorsReads, TheRehearsalLineSaysTheEventAndTheActOfTheDay) {
    VisitorsDesk d;
    d.shown.lines.pools["rehearsal.practice"] = {line("okay, {act} from the top!"), line("{event} is coming, let's nail {act}")};
    auto bakeOff = d.bakeOff(2);
    bakeOff.event.rehearsals = {"the cake toss", "the frosting spin"};
    EXPECT_EQ(visitors::rehearsalLine(d.f.brain.household, bakeOff, d.shown.lines), "okay, the cake toss from the top!")
        << "day 10: the first of two lines, the first of two acts";
    // Line and act both move on with the day: 11 is odd, so the second of each is used.
    d.f.brain.household.day = 11;
    EXPECT_EQ(visitors::rehearsalLine(d.f.brain.household, bakeOff, d.shown.lines),
              "Bake Off is coming, let's nail the frosting spin");
    // An event without acts still needs something for {act}, hence "a routine". A missing pool is
    // different: there is no line at all, so the result is nullopt and not an empty text.
    bakeOff.event.rehearsals.clear();
    EXPECT_EQ(visitors::rehearsalLine(d.f.brain.household, bakeOff, d.shown.lines), "Bake Off is coming, let's nail a routine");
    d.shown.lines.pools.erase("rehearsal.practice");
    EXPECT_EQ(visitors::rehearsalLine(d.f.brain.household, bakeOff, d.shown.lines), std::nullopt);
}

TEST(VisitorsModel, TheEventShowsItsRehearsalsReminderAndFinaleOrTheNextToCome) {
    VisitorsDesk d;
    QVariantMap event = d.model.event();
    EXPECT_FALSE(event["event"].toBool());
    EXPECT_EQ(event["title"].toString(), "Next event");
    EXPECT_EQ(event["range"].toString(), "");

    // A next event alone is shown as coming, not running. Its finale is written small in the body,
    // a sentence, and with capitals on the chip.
    d.next = d.bakeOff(0);
    event = d.model.event();
    EXPECT_FALSE(event["running"].toBool());
    EXPECT_EQ(event["heading"].toString(), "Starts Saturday, March 28");
    EXPECT_EQ(event["body"].toString(), "Eight days of rehearsals on your desktop, then grand tasting, where you pick the winner.");
    EXPECT_EQ(event["showChip"].toString(), QString::fromUtf8("Grand Tasting \u00B7 Thu 2")) << "the chip keeps the capitals";

    // The next event is still set here, so this also shows that a running one comes first.
    d.running = d.bakeOff(2);
    d.f.pet(d.bo).status = brain::PetStatus::Home{};
    event = d.model.event();
    EXPECT_EQ(event["title"].toString(), "Bake Off");
    EXPECT_EQ(event["heading"].toString(), "Rehearsals all week, show on Thursday");
    EXPECT_EQ(event["performers"].toList().size(), 2) << "only the pets out perform";
    EXPECT_EQ(event["line"].toString(), "Five, six, seven, eight!");
    EXPECT_EQ(event["remindLabel"].toString(), "Remind me");
    EXPECT_FALSE(event.contains("finale")) << "no finalists yet";
    // Just the language code changes, not the texts, so the body stays English and the check is
    // about capitals alone.
    d.languageCode = "de";
    EXPECT_NE(d.model.event()["body"].toString().indexOf("Grand Tasting"), -1) << "German keeps the capitals";
    d.languageCode = "en";

    // Finalists keep the order given here, so index 1 below is Miso. The finale entry appears once
    // there are finalists, but they stay disabled until its day.
    d.f.brain.household.events["bake"] = brain::EventProgress{.eventID = "bake", .finalists = {d.pip, d.miso}, .remindShowNight = true};
    event = d.model.event();
    EXPECT_EQ(event["remindLabel"].toString(), "Reminder set");
    QVariantMap finale = event["finale"].toMap();
    EXPECT_EQ(finale["choice"].toString(), "Whose cake wins?");
    EXPECT_EQ(finale["footer"].toString(), "Pick on grand tasting.") << "not the finale day yet (in English)";
    EXPECT_FALSE(finale["finalists"].toList()[0].toMap()["enabled"].toBool());

    d.running = d.bakeOff(5);
    finale = d.model.event()["finale"].toMap();
    EXPECT_EQ(finale["footer"].toString(), "") << "the finale day, before the pick";
    EXPECT_TRUE(finale["finalists"].toList()[1].toMap()["enabled"].toBool());
    // A pick marks the winner and disables the finalists again, so the window offers no second
    // choice.
    d.f.brain.household.events["bake"].finalePick = d.miso;
    finale = d.model.event()["finale"].toMap();
    EXPECT_EQ(finale["footer"].toString(), "You picked Miso. Everyone will remember.");
    EXPECT_TRUE(finale["finalists"].toList()[1].toMap()["picked"].toBool());
    EXPECT_FALSE(finale["finalists"].toList()[1].toMap()["enabled"].toBool());

    // The model passes actions on as they come: a pick is already made and no visit was set, yet
    // the requests are noted. What the user may do is told by the flags in the maps.
    d.model.remindShowNight(false);
    d.model.pickFinale(QString::fromStdString(d.pip.text()));
    d.model.feed();
    d.model.acceptStray();
    d.model.shoo();
    EXPECT_EQ(d.asked, (std::vector<std::string>{"remindShowNight", "pickFinaleWinner", "feedStray", "acceptStray", "shoo"}));
}

// Writes a week as its items, with a star on the days the mark holds for, so a whole week compares
// in one line. The mark is a plain function pointer, so a lambda passed here must capture nothing.
std::vector<std::string> shown(const std::vector<checkin::Day>& days, bool (*mark)(const checkin::Day&)) {
    std::vector<std::string> out;
    for (const auto& day : days) out.push_back(day.item + (mark(day) ? "*" : ""));
    return out;
}

TEST(CheckInDays, TheWeekRunsFromSundayAndAnEventShowsItsOwnDays) {
    brain::Household household;
    household.day = 20;
    // Claims are kept by the household's day number. Today is day 20: on Saturday that is the last
    // cell and day 19 the one before it. On Sunday day 20 is the first cell, and day 19 belongs to
    // the week before.
    household.checkIn.claimedDays = {19, 20};
    const std::vector<std::string> week{"a", "b", "c", "d", "e", "f", "g"};
    const auto today = [](const checkin::Day& d) { return d.isToday; };
    const auto claimed = [](const checkin::Day& d) { return d.claimed; };
    // Saturday 28 March: the last cell is today; Friday and today were claimed.
    const auto saturday = checkin::days(household, week, std::nullopt, inBerlin(2026, 3, 28, 12), berlin());
    EXPECT_EQ(shown(saturday, today), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g*"}));
    EXPECT_EQ(shown(saturday, claimed), (std::vector<std::string>{"a", "b", "c", "d", "e", "f*", "g*"}));
    EXPECT_EQ(saturday.front().date, inBerlin(2026, 3, 22, 12)) << "the Sunday before";
    // On a Sunday the first cell is today, across the change to summer time.
    const auto sunday = checkin::days(household, week, std::nullopt, inBerlin(2026, 3, 29, 1, 30), berlin());
    EXPECT_EQ(shown(sunday, today).front(), "a*");
    EXPECT_EQ(shown(sunday, claimed), (std::vector<std::string>{"a*", "b", "c", "d", "e", "f", "g"}))
        << "the claim marks count from the household's own day";

    episodes::EventCalendar::ActiveEvent event{
        .event = {.id = "bake", .name = "Bake Week", .calendar = {"Whisk", "rare:frog.sparkle", "Apron", "Chef hat", "Spatula", "Grand Tasting", "Medal", "Ribbon"}},
        .start = inBerlin(2026, 3, 22, 4), .dayIndex = 3};
    // Event claims are indexes into the event's own calendar, unlike the household days above: 2
    // is the third cell, "Apron".
    household.checkIn.eventClaims["bake"] = {0, 2};
    const auto eventDays = checkin::days(household, week, event, inBerlin(2026, 1, 1, 12), berlin());
    // The cells come from the event's calendar, not from the weekly gifts, so there are eight.
    ASSERT_EQ(eventDays.size(), 8u);
    EXPECT_TRUE(eventDays[3].isToday) << "today is the event's day index, whatever the date";
    EXPECT_EQ(shown(eventDays, claimed)[2], "Apron*");
    // Seven calendar days after the start at 04:00, still at 04:00 by the clock. Seven times 24
    // hours would give 05:00, as an hour is skipped that night.
    EXPECT_EQ(eventDays[7].date, inBerlin(2026, 3, 29, 4));
    EXPECT_EQ(checkin::title(event), "Bake calendar");
    EXPECT_EQ(checkin::title(std::nullopt), "This week");

    EXPECT_EQ(checkin::catchUpsLeft(household), 1);
    // Weeks of the household count from its day 1: (20 - 1) / 7 is 2, and day 22 gives 21 / 7 = 3.
    // They need not begin on a Sunday.
    household.checkIn.catchUpWeek = (20 - 1) / 7;
    EXPECT_EQ(checkin::catchUpsLeft(household), 0) << "spent this week";
    household.day = 22;
    EXPECT_EQ(checkin::catchUpsLeft(household), 1) << "a new week";
}

// English drops the "Week" of the event's name; a language says the name it translated, whole.
TEST(CheckInDays, TheCalendarTitleNamesTheEventInTheLanguage) {
    const episodes::EventCalendar::ActiveEvent cookOff{.event = {.id = "cookoff", .name = "Cook-off Week"}};
    EXPECT_EQ(checkin::title(cookOff), "Cook-off calendar");
    // The current language is shared by the whole program, so English is put back before the
    // result is checked and later tests start from it.
    content::Localizer::setCurrent(content::Translations::load(KOBBLE_SOURCE_DIR "/content", "de"));
    const std::string german = checkin::title(cookOff);
    content::Localizer::setCurrent(content::Translations::english());
    EXPECT_EQ(german, "Kalender der Kochduell-Woche");
}

// None left this week reads as a count too, in English and in the language's own forms.
TEST(VisitorsModel, TheCatchUpsLeftAreCountedInTheLanguage) {
    // Each language has its own rule for counts: Arabic has separate wordings for one and for
    // none, and French uses the singular with 0.
    const struct {
        const char* language;
        bool spent;
        const char* shown;
    } cases[] = {
        {"en", true, "\u00B7 0 free catch-ups left"},
        {"ar", false, "\u00B7 بقي تعويض مجاني واحد"},
        {"ar", true, "\u00B7 لم يبقَ تعويض مجاني"},
        {"fr", true, "\u00B7 0 rattrapage gratuit restant"},
    };
    for (const auto& c : cases) {
        const content::test::ShippedLanguage shown(c.language);
        VisitorsDesk d;
        // The desk's day is 10, so this is week 9 / 7 = 1, the current one, and its free catch-up
        // counts as used.
        if (c.spent) d.f.brain.household.checkIn.catchUpWeek = (d.f.brain.household.day - 1) / 7;
        EXPECT_EQ(d.model.checkIn()["catchUp"].toString(), QString::fromUtf8(c.shown)) << c.language << c.spent;
    }
}

TEST(CheckInIcon, ItemsFindTheirFirstDrawnCandidateOrAGift) {
    // Names the set does not draw. Sunglasses must then fall to their next candidate and the top
    // hat to the crown. The rows also show that the item's case does not matter and that unknown
    // or empty items become a gift.
    const auto drawn = [](std::string_view name) { return name != "sunglasses" && name != "hat.widebrim"; };
    const struct {
        std::string item;
        std::string symbol;
    } rows[] = {{"Sunglasses", "eyeglasses"}, {"TOP HAT", "crown"}, {"whisk", "fork.knife"}, {"Treat pack", "gift"},
                {"A mystery item", "gift"}, {"", "gift"}};
    for (const auto& row : rows) EXPECT_EQ(CheckInIcon::symbol(row.item, drawn), row.symbol) << row.item;
    // Even the gift is refused by this check and is still returned, so it is the last resort and
    // does not depend on being drawn.
    EXPECT_EQ(CheckInIcon::symbol("medal", [](std::string_view) { return false; }), "gift") << "no candidate drawn";
}

TEST(VisitorsModel, TheCheckInCardShowsTodaysRewardTheStreakAndTheLostAndFound) {
    VisitorsDesk d;
    d.f.brain.household.checkIn.lostAndFound = {"Popcorn"};
    QVariantMap card = d.model.checkIn();
    EXPECT_EQ(card["title"].toString(), "This week");
    EXPECT_EQ(card["catchUp"].toString(), QString::fromUtf8("\u00B7 1 free catch-up left"));
    const QVariantList days = card["days"].toList();
    ASSERT_EQ(days.size(), 7);
    // The desk's time is a Saturday, so today is the last of the seven cells. Nothing was claimed
    // yet, which makes it claimable.
    EXPECT_EQ(days[6].toMap()["header"].toString(), "TODAY");
    EXPECT_TRUE(days[6].toMap()["claimable"].toBool());
    EXPECT_TRUE(days[3].toMap()["mystery"].toBool());
    EXPECT_EQ(days[1].toMap()["symbol"].toString(), "fork.knife");
    EXPECT_EQ(days[2].toMap()["symbol"].toString(), "gift") << "our set draws neither hat";
    EXPECT_EQ(card["todayLine"].toString(), "Today: treat pack.");
    const QVariantList extras = card["extras"].toList();
    ASSERT_EQ(extras.size(), 1);
    // An index of -1 marks a lost-and-found item, which belongs to no day of the week. It is
    // handed back as it stands in claimExtra() below.
    EXPECT_EQ(extras[0].toMap()["index"].toInt(), -1);
    d.languageCode = "de";
    EXPECT_EQ(d.model.checkIn()["todayLine"].toString(), "Today: Treat pack.") << "German keeps the capitals";
    // The day of the last extra claim is kept, so the extras close for today and are not tied to
    // what remains in the box.
    d.f.brain.household.checkIn.lostAndFoundClaimDay = d.f.brain.household.day;
    EXPECT_FALSE(d.model.checkIn()["extrasOpen"].toBool()) << "one extra claim a day";

    d.model.claimCheckIn();
    d.model.claimExtra("Popcorn", -1);
    d.model.claimExtra("Whisk", 2);
    EXPECT_EQ(d.asked, (std::vector<std::string>{"claimCheckIn", "claimExtra", "claimExtra"}));
}

// The rare frog is a name, never a word to translate.
TEST(VisitorsModel, TheRareFrogGoesByItsNameInTheLanguage) {
    // The desk is built before Russian is set, and its card still comes out in Russian: the texts
    // are looked up when the card is read.
    VisitorsDesk d;
    // The frog takes the last cell, today's on the desk's Saturday, so both the cell's label and
    // today's line have to name it.
    d.events = episodes::EventCalendar{
        content::EventCatalog{.everyday = {"Sunglasses", "Whisk", "Top hat", "Mystery guest", "Scarf", "Ribbon", "rare:frog.sparkle"}},
        episodes::EventCalendar::householdAnchor};
    const content::test::ShippedLanguage russian("ru");
    const QVariantMap card = d.model.checkIn();
    EXPECT_EQ(card["days"].toList().at(6).toMap()["label"].toString().toStdString(), "Sparkle");
    EXPECT_EQ(card["todayLine"].toString().toStdString(), "Сегодня: Sparkle, редкая золотая лягушка.");
}

// The desk is declared before the screen and so destroyed after it, which keeps the model in place
// while the screen goes away.
struct VisitorsWindow : ::testing::TestWithParam<test::ScreenLook> {
    VisitorsDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    // Clears the pointer before the windows close, then runs Qt's pending deletions at once, while
    // the desk is still there.
    ~VisitorsWindow() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Registers the views, asks the door for the window and picks it up from the router. The test
    // sets up its desk before calling this, so the first drawing already shows that state.
    QQuickWindow* open() {
        VisitorsViews::registerWith(screen.router, d.model, d);
        screen.router.door().open(app::windows::Screen{"visitors"});
        screen.window = screen.router.window("visitors");
        if (screen.window) screen.settle();
        return screen.window;
    }
};

TEST_P(VisitorsWindow, TheStrayIsFedAndTheFinaleIsPickedThroughTheWindow) {
    // One feed fills the first bowl and leaves the second empty, and feeding is still allowed. Day
    // index 5 is the finale day, without which the finalists could not be clicked.
    d.visit().feeds = 1;
    d.running = d.bakeOff(5);
    d.f.brain.household.events["bake"] = brain::EventProgress{.eventID = "bake", .finalists = {d.pip, d.miso}};
    ASSERT_TRUE(open());
    EXPECT_NE(screen.find("bowl0:filled"), nullptr);
    EXPECT_EQ(screen.find("bowl1:filled"), nullptr);
    EXPECT_NE(screen.find("strayLine"), nullptr);
    screen.keep("visitors-" + GetParam().name);
    ASSERT_TRUE(screen.click("claim"));
    ASSERT_TRUE(screen.click("feed"));
    ASSERT_TRUE(screen.click("remindShowNight"));
    ASSERT_TRUE(screen.click("finalist:" + QString::fromStdString(d.miso.text())));
    ASSERT_TRUE(screen.click("shoo"));
    // Since the clicks are only noted, the stray and the finalists stay as they were, and the five
    // buttons can be tried in one window.
    EXPECT_EQ(d.asked, (std::vector<std::string>{"claimCheckIn", "feedStray", "remindShowNight", "pickFinaleWinner", "shoo"}));

    d.f.brain.household.stray.reset();
    d.running.reset();
    // The window is open, so it learns of the emptied household through refresh(), and settle()
    // follows before its items are looked up.
    d.model.refresh();
    screen.settle();
    EXPECT_NE(screen.find("noStray"), nullptr);
    EXPECT_EQ(screen.find("runningEvent"), nullptr);
    screen.keep("visitors-empty-" + GetParam().name);
}

// Runs the window test once per look and names each run after it, the same name its kept pictures
// end with.
INSTANTIATE_TEST_SUITE_P(Looks, VisitorsWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
