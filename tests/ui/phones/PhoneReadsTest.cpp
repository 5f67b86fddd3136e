/*
 * Checks what the pets' phones show without drawing them: which app is open, which pet and latest
 * event are shown, the counters, the wallpaper and the words on calls. Navigation is a plain value
 * that the tests change through its own methods. The other reads take the brain or household as it
 * stands, so most tests add posts, chat lines, calls or blocks to the fixture world and read again
 * after each step. The last tests cover two words that must differ by language and the presence of
 * every icon.
 */
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "render/theme/Icons.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/fixtures/PhonesWorld.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/home/cards/LiveNow.hpp"
#include "ui/phones/PhoneReads.hpp"
#include "ui/phones/PhoneWallpaper.hpp"

#include <gtest/gtest.h>

namespace kobble::ui::phones {
namespace KOBBLE_TEST_UNIT {

using test::PhonesWorld;

TEST(PhoneNavigation, RecentsKeepTheSixNewestAppsWithoutRepeats) {
    PhoneNavigation n;
    // Recents run from newest to oldest. Opening Squawk again moves it to the front instead of
    // adding a second entry, and the others keep their order behind it.
    for (const PhoneApp app : allApps) n.open(app);
    n.open(PhoneApp::squawk); // the seventh opening, of an app already there
    EXPECT_EQ(n.recents, (std::vector<PhoneApp>{PhoneApp::squawk, PhoneApp::crumbs, PhoneApp::pals, PhoneApp::pics,
                                                PhoneApp::calls, PhoneApp::chatter}));
    // Going home leaves the recents alone. Chatter and then Calls move to the front from within
    // the list, so its size stays at six.
    n.goHome();
    n.open(PhoneApp::chatter);
    n.open(PhoneApp::calls);
    EXPECT_EQ(n.recents.front(), PhoneApp::calls);
    EXPECT_EQ(n.recents.size(), 6u);
    EXPECT_EQ(std::ranges::count(n.recents, PhoneApp::chatter), 1);
}

TEST(PhoneNavigation, BackTakesOneStepAndAnotherPetStartsAfresh) {
    PhoneNavigation n;
    EXPECT_FALSE(n.backEnabled());
    EXPECT_FALSE(n.homeEnabled());
    n.open(PhoneApp::chatter);
    n.thread = "direct-x";
    // Three things are now open at once: the switcher, a thread and the app. Each step back closes
    // one, in that order, until the home screen is left.
    n.toggleRecents();
    n.goBack();
    EXPECT_FALSE(n.showRecents);
    EXPECT_EQ(n.thread, "direct-x") << "the switcher closes first";
    n.goBack();
    EXPECT_EQ(n.thread, std::nullopt);
    EXPECT_EQ(n.app, PhoneApp::chatter);
    n.goBack();
    EXPECT_EQ(n.app, std::nullopt);

    const auto pip = core::Uuid::random();
    n.open(PhoneApp::pals);
    n.toggleRecents();
    n.banner = PhoneEvent{.id = "post-1"};
    // Picking a different pet clears the app, the recents, the switcher and the banner, and takes
    // the given time as last seen. Picking the same pet later keeps both the recents and the first
    // time, so 200 does not replace 100.
    n.pick(pip, core::Date::fromSeconds(100));
    EXPECT_EQ(n.app, std::nullopt);
    EXPECT_TRUE(n.recents.empty());
    EXPECT_FALSE(n.showRecents);
    EXPECT_EQ(n.banner, std::nullopt);
    EXPECT_EQ(n.lastSeen, core::Date::fromSeconds(100));
    n.open(PhoneApp::pics);
    n.pick(pip, core::Date::fromSeconds(200));
    EXPECT_EQ(n.recents, std::vector<PhoneApp>{PhoneApp::pics}) << "the same pet again only goes home";
    EXPECT_EQ(n.lastSeen, core::Date::fromSeconds(100));
}

// The choice falls through three steps: the start pet if the household still has it, then the
// first pet that is out, then the first of the row even if it is in the box.
TEST(PhoneReads, TheShownPetFallsBackToTheFirstOutThenTheFirstPet) {
    PhonesWorld w;
    auto& household = w.f.brain.household;
    PhoneNavigation n{.startPet = w.bo};
    EXPECT_EQ(shownPet(household, n)->id, w.bo) << "the start pet, out or not";
    // A random id stands for a pet no longer in the household. Miso goes into the box as well, so
    // the first pet out is the second of the row.
    n.startPet = core::Uuid::random(); // sent away meanwhile
    w.f.pet(w.miso).status = brain::PetStatus{brain::PetStatus::InBox{}};
    EXPECT_EQ(shownPet(household, n)->id, w.pip) << "the first pet out";
    for (const auto& pet : {w.pip, w.bo, w.stray}) w.f.pet(pet).status = brain::PetStatus{brain::PetStatus::InBox{}};
    EXPECT_EQ(shownPet(household, n)->id, w.miso) << "none out: the first of the row";
    std::vector<std::string> row;
    for (const auto* pet : rowPets(household)) row.push_back(pet->name);
    EXPECT_EQ(row, (std::vector<std::string>{"Miso", "Pip", "Bo"})) << "no stray in the row";
}

TEST(PhoneReads, TheLatestEventSkipsOwnTakenDownAndHiddenPostsAndBreaksTiesPostFirst) {
    PhonesWorld w;
    const auto& brain = w.f.brain;
    EXPECT_EQ(latestEvent(brain, w.miso, w.locale()), std::nullopt);
    // Miso's own post, one taken down and one by an unexposed burner: none of them may count as
    // news, so there is still no event.
    w.post(w.miso);
    w.post(w.pip).removed = true;
    w.post(w.bo).burner = true;
    EXPECT_EQ(latestEvent(brain, w.miso, w.locale()), std::nullopt);
    auto& exposed = w.post(w.bo, 30);
    // Once exposed, a burner post counts like any other and carries its author's real name in the
    // title.
    exposed.burner = exposed.exposed = true;
    auto event = latestEvent(brain, w.miso, w.locale());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id, "post-" + exposed.id.text());
    EXPECT_EQ(event->title, "Bo posted on Squawk");
    EXPECT_EQ(event->text, "Nap goals today.");

    // The last argument is an age, so a larger number is older: this line at 10 is newer than the
    // post at 30, and the call after it is newer still.
    w.note(w.pip, w.miso, 10);
    EXPECT_EQ(latestEvent(brain, w.miso, w.locale())->app, PhoneApp::chatter);
    EXPECT_EQ(latestEvent(brain, w.miso, w.locale())->title, "New in Chatter: Pip");
    w.missedCall(w.pip, w.miso); // now
    event = latestEvent(brain, w.miso, w.locale());
    EXPECT_EQ(event->app, PhoneApp::calls);
    EXPECT_EQ(event->text, "Pip rang. Nobody picked up.");
    w.post(w.pip); // at the same instant as the call
    EXPECT_EQ(latestEvent(brain, w.miso, w.locale())->app, PhoneApp::squawk) << "a tie goes to the post";
}

TEST(PhoneReads, CountersCountOthersRecentPostsTodaysLinesAndMissedIncomingCalls) {
    PhonesWorld w;
    auto& brain = w.f.brain;
    brain.household.day = 10;
    // The lambda has the same name as the function it calls, hence the qualified call inside. It
    // reads the brain afresh each time, so the counters follow what is added between the checks.
    const auto badge = [&](PhoneApp app) { return phones::badge(app, brain, w.miso, brain.now(), w.locale()); };
    w.post(w.miso);                  // its own
    w.post(w.pip).day = 9;           // yesterday
    w.post(w.bo).day = 8;            // two pet days ago
    w.post(w.bo).removed = true;     // today, taken down: still counted
    w.post(w.pip).burner = true;     // today, unexposed: still counted
    // With the household on day 10, days 10 and 9 count and day 8 does not. That leaves Pip's post
    // of yesterday, the removed one and the burner one. The latest event skips those last two
    // kinds; the counter does not.
    EXPECT_EQ(badge(PhoneApp::squawk), 3);

    // It is noon in the fixture, and chat lines count by calendar day, not by the last 24 hours.
    // An age of 43,140 seconds lands at 00:01 and counts; 43,260 lands at 23:59 the day before and
    // does not.
    w.note(w.pip, w.miso, 11 * 3600 + 59 * 60); // 00:01 today
    w.note(w.pip, w.miso, 12 * 3600 + 60);      // 23:59 yesterday
    w.note(w.bo, w.miso);
    EXPECT_EQ(badge(PhoneApp::chatter), 2);

    w.missedCall(w.pip, w.miso); // incoming, declined
    w.missedCall(w.miso, w.bo);  // outgoing, not picked up
    EXPECT_EQ(badge(PhoneApp::calls), 1);
    // These apps have no counter at all, which is not the same as a counter of zero.
    for (const PhoneApp app : {PhoneApp::pics, PhoneApp::pals, PhoneApp::crumbs}) EXPECT_EQ(badge(app), std::nullopt);
}

// Hour 20 already belongs to the night and hour 6 no longer does, so the span crosses midnight: an
// hour counts when it is at least 20 or below 6.
TEST(PhoneReads, NightRunsFromEightToBeforeSix) {
    const auto utc = *core::Calendar::inTimeZone("UTC");
    const struct {
        int hour, minute;
        bool night;
    } times[] = {{5, 59, true}, {6, 0, false}, {19, 59, false}, {20, 0, true}, {0, 0, true}};
    for (const auto& t : times)
        EXPECT_EQ(isNight(*utc.date(2024, 1, 8, t.hour, t.minute), utc), t.night) << t.hour << ":" << t.minute;
}

TEST(PhoneReads, TheWallpaperShowsTheTwoFriendsTheOwnerLikesBestUnblocked) {
    PhonesWorld w;
    auto& brain = w.f.brain;
    const auto cleo = w.f.add("Cleo");
    const auto dot = w.f.add("Dot");
    // Both directions get the same value, so each friendship starts out mutual. Bo and Cleo tie at
    // 80, Pip follows at 40, and Dot at 0 is not shown.
    for (const auto& [pet, affinity] : {std::pair{w.pip, 40.0}, {w.bo, 80.0}, {cleo, 80.0}, {dot, 0.0}}) {
        w.f.setAffinity(w.miso, pet, affinity);
        w.f.setAffinity(pet, w.miso, affinity);
    }
    const auto look = [&] { return wallpaperLook(brain, w.f.pet(w.miso), brain.now(), w.locale().calendar, false); };
    EXPECT_EQ(look().friends, (std::vector<core::Uuid>{w.bo, cleo})) << "equal affinity keeps household order";
    EXPECT_EQ(wallpaperCaption(brain.household, look()), "with Bo and Cleo");

    // Bo blocks Miso, not the other way round, and that is enough to take Bo off Miso's wallpaper.
    // Pip then moves up to second place.
    w.phones().blocks.push_back(brain::PhoneBlock{.id = brain.newID(), .blocker = w.bo, .blocked = w.miso,
                                                  .day = brain.household.day, .until = brain.household.day + 2});
    EXPECT_EQ(look().friends, (std::vector<core::Uuid>{cleo, w.pip})) << "a block leaves the best friend out";

    // Only Miso's side drops. Cleo and Pip still hold 80 and 40 towards Miso, yet both leave the
    // wallpaper; Bo is still blocked and Dot was never close enough.
    w.f.setAffinity(w.miso, w.pip, -50);
    w.f.setAffinity(w.miso, cleo, -50);
    EXPECT_TRUE(look().friends.empty()) << "no besties, friends or crew mates";
    EXPECT_EQ(wallpaperCaption(brain.household, look()), "");
}

TEST(PhoneWallpaper, ColoursAndMarksFollowMoodNightAndFame) {
    // Pairs each colour's hex text with its alpha, because the text alone would not tell a faded
    // colour from a full one.
    const auto hex = [](const std::vector<render::RGB>& colours) {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& c : colours) out.emplace_back(c.hex(), c.a);
        return out;
    };
    const auto tint = render::RGB::opaque(0xE8E2F0);
    WallpaperLook look{.mood = brain::Mood::happy, .night = true};
    EXPECT_EQ(hex(wallpaperColours(look, tint)),
              (std::vector<std::pair<std::string, double>>{{"#FFD66B", 0.55}, {"#FF9A62", 0.55}, {"#14112A", 1}}));
    const auto marks = wallpaperMarks(look);
    // Stops the test before the fixed indexes below could run past the end. Stars come first, then
    // the moon, and the mood's mark is last at index 15.
    ASSERT_EQ(marks.size(), 16u) << "14 stars, the moon and one sun";
    EXPECT_EQ(marks[0].symbol, "sparkle");
    EXPECT_DOUBLE_EQ(marks[0].x, 0.08);
    EXPECT_DOUBLE_EQ(marks[0].y, 0.05);
    EXPECT_DOUBLE_EQ(marks[0].size, 5);
    // Compared with a tolerance, since a position worked out from decimal fractions may not land
    // on the exact double.
    EXPECT_NEAR(marks[1].x, 0.3871, 1e-9);
    EXPECT_NEAR(marks[1].y, 0.103, 1e-9);
    EXPECT_DOUBLE_EQ(marks[1].size, 7);
    EXPECT_EQ(marks[15], (WallpaperMark{"sun.max.fill", 0.8, 0.68, 34, {1, 1, 1, 0.45}}));

    // Assigning a whole new look resets the fields not named, so night is off again and neither
    // stars nor moon are among the marks.
    look = {.mood = brain::Mood::sad, .famous = true, .cancelled = true};
    EXPECT_EQ(hex(wallpaperColours(look, tint)), (std::vector<std::pair<std::string, double>>{{"#9DA3B0", 1}, {"#454B5C", 1}}));
    const auto famous = wallpaperMarks(look);
    ASSERT_EQ(famous.size(), 14u) << "two rain clouds and twelve pieces of confetti";
    EXPECT_EQ(famous[0].symbol, "cloud.rain.fill");
    // The two clouds take indexes 0 and 1, so the confetti starts here. Its pieces differ in
    // shape: a star first, then a circle.
    EXPECT_EQ(famous[2].symbol, "star.fill");
    EXPECT_EQ(famous[2].colour.hex(), "#FFD66B");
    EXPECT_DOUBLE_EQ(famous[2].size, 6);
    EXPECT_EQ(famous[3].symbol, "circle.fill");
    look = {.mood = brain::Mood::neutral};
    EXPECT_EQ(wallpaperColours(look, tint).front(), tint) << "a neutral mood starts from the pet's tint";
}

TEST(PhoneReads, CallWordsAndChipWords) {
    const struct {
        bool answered, outgoing;
        std::string word;
    } calls[] = {{true, true, "Outgoing"}, {true, false, "Incoming"}, {false, true, "Didn't pick up"}, {false, false, "Missed"}};
    // The table lists answered before outgoing, while the call names its fields the other way
    // round; naming them keeps the two flags from being swapped.
    for (const auto& c : calls)
        EXPECT_EQ(callWord({.outgoing = c.outgoing, .answered = c.answered}), c.word);
    EXPECT_EQ(relationshipWord(brain::RelationshipLabel::besties), "besties");
    EXPECT_EQ(relationshipWord(brain::RelationshipLabel::neutral), "") << "no chip";
}

// A call nobody answered and a parcel nobody was in for are both "Missed" in English only.
TEST(PhoneReads, AMissedCallAndAMissedParcelAreTwoWords) {
    const struct {
        const char* language;
        const char* call;
        const char* parcel;
    } rows[] = {
        {"en", "Missed", "Missed"},
        {"ru", "Пропущенный", "Не застали"},
        {"de", "Verpasst", "Nicht angetroffen"},
        {"ja", "不在着信", "不在"},
    };
    const LiveReads parcel{.parcels = {{.status = "attempted", .number = "P1"}}};
    for (const auto& row : rows) {
        // The language has to stay in place for both reads, so this object lives for the whole
        // turn of the loop and the next row makes its own.
        const content::test::ShippedLanguage shipped(row.language);
        EXPECT_EQ(callWord({.outgoing = false, .answered = false}), row.call) << row.language;
        const LiveList list = liveItems(parcel, core::Date::fromSeconds(1'750'000'000), ui::test::utcClock(), 6);
        ASSERT_EQ(list.shown.size(), 1u);
        EXPECT_EQ(list.shown[0].badge, row.parcel) << row.language;
    }
}

TEST(PhoneIcons, EverySymbolThePhonesDrawIsInTheIconSet) {
    // These names are kept by hand, so a symbol newly drawn by a phone view has to be added here
    // to be checked. The apps' and the wallpaper's symbols are gathered from the code below.
    std::vector<std::string_view> names{"chevron.backward", "circle", "square.on.square", "chevron.right", "chevron.left",
                                        "cellularbars", "wifi", "battery.75percent", "person.3.fill", "heart.fill",
                                        "phone.arrow.up.right", "phone.arrow.down.left", "checkmark.seal.fill",
                                        "doc.text.magnifyingglass", "person.fill.questionmark", "iphone"};
    for (const PhoneApp app : allApps) names.push_back(appLook(app).symbol);
    // Night and fame are on for every mood, so the stars, the moon and the confetti are covered
    // along with each mood's own marks. The list holds views, not copies, so a mark's symbol must
    // point to text that outlives the mark.
    for (const auto mood : {brain::Mood::neutral, brain::Mood::happy, brain::Mood::angry, brain::Mood::sad,
                            brain::Mood::love, brain::Mood::sus})
        for (const auto& mark : wallpaperMarks({.mood = mood, .night = true, .famous = true})) names.push_back(mark.symbol);
    for (const auto name : names) EXPECT_TRUE(render::Icons::has(name)) << name;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui::phones
