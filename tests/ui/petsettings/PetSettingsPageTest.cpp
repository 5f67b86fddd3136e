/*
 * Checks the pet settings page twice over: first its model alone, through the options it offers
 * and the values it stores, then the real page on a test screen in the light and the dark look.
 * Choices go into the model by key and come out in the household or in the app settings, which the
 * fixture keeps within reach. Clearing the taps runs through a fake that can be told to fail, and
 * both the model tests and the page test follow its message to the notice.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/FakeComfortLife.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/petsettings/PetSettingsViews.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The page's model over the fake doors, whose brain and settings the test holds; the comfort pet
// and drama land at once, as the model's do once the brain has run them.
struct PetSettings {
    // Order matters in this struct: the brain comes from the doors, the fake life needs the brain,
    // the service wraps the fake, and the model takes doors and service last. The reference
    // members point into this very object and the fake it holds, so it should be used in place and
    // not copied.
    app::test::FakeDoors doors;
    brain::testing::BrainFixture& f = doors.f;
    app::AppSettings& settings = doors.settings;
    std::shared_ptr<test::FakeComfortLife> lent = std::make_shared<test::FakeComfortLife>(f.brain);
    app::Service<app::HouseholdLife> life{lent};
    std::optional<std::string>& clearFails = lent->clearFails;
    int& cleared = lent->cleared;
    PetSettingsModel model{doors.doors(), life};
    // Keeps the order of the options, so tests can compare positions as well as names.
    std::vector<std::string> labels(const QVariantList& options) const {
        std::vector<std::string> out;
        for (const auto& o : options) out.push_back(o.toMap()["label"].toString().toStdString());
        return out;
    }
};

brain::PetStatus on(bool vacation) {
    return vacation ? brain::PetStatus{brain::PetStatus::Vacation{}} : brain::PetStatus{brain::PetStatus::Home{}};
}

// The expected size is the number of counted pets, held between one and ten, plus the "Everyone"
// entry. Three pets give four options and twelve give eleven; with none counted there are still
// two, however many are on vacation.
TEST(PetSettingsModel, TheOnScreenChoicesFollowTheCountedPetsUpToTen) {
    const struct {
        int counted;
        int away;
        std::size_t options; // "Everyone I bring out" included
    } cases[] = {{0, 0, 2}, {0, 3, 2}, {3, 4, 4}, {10, 0, 11}, {12, 0, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        // A new fixture for each case, or the pets of earlier cases would add to the count.
        PetSettings p;
        for (int i = 0; i < c.counted + c.away; ++i) {
            const auto id = p.f.add("Pet" + std::to_string(i));
            // The first pets are at home and the rest on vacation. With three counted and four
            // away, pets 0 to 2 are at home and 3 to 6 are not.
            p.f.pet(id).status = on(i >= c.counted);
        }
        const auto options = p.model.onScreenOptions();
        EXPECT_EQ(static_cast<std::size_t>(options.size()), c.options);
        EXPECT_EQ(p.labels(options).front(), "Everyone I bring out");
    }
}

TEST(PetSettingsModel, TheComfortPetIsChosenAmongPetsNotInTheBoxAndADrama) {
    PetSettings p;
    const auto miso = p.f.add("Miso");
    const auto boxed = p.f.add("Boxed");
    p.f.add("Miso");
    p.f.pet(boxed).status = brain::PetStatus{brain::PetStatus::InBox{}};
    // Two pets may share a name and both stay in the list. That is why a choice is made by id, as
    // below, and not by label.
    EXPECT_EQ(p.labels(p.model.comfortPetOptions()), (std::vector<std::string>{"Nobody", "Miso", "Miso"}));
    EXPECT_FALSE(p.model.hasComfortPet());
    EXPECT_EQ(p.model.value("drama").toString(), "light") << "a missing drama level reads as light";
    p.model.choose("comfortPet", QString::fromStdString(miso.text()));
    EXPECT_EQ(p.f.brain.household.comfortPetID, miso);
    EXPECT_TRUE(p.model.hasComfortPet());
    p.model.choose("drama", "heavy");
    EXPECT_EQ(p.model.dramaDetail().toStdString(), brain::detail(brain::ComfortDrama::heavy));
    p.model.choose("comfortPet", "");
    EXPECT_FALSE(p.model.hasComfortPet());

    // One method takes a number, a word or a switch, depending on the key, and each lands in its
    // own typed field of the app settings.
    p.model.choose("onScreenAtOnce", 2);
    p.model.choose("buildRate", "off");
    p.model.choose("comfortScarf", false);
    EXPECT_EQ(p.settings.onScreenAtOnce, 2);
    EXPECT_EQ(p.settings.buildRate, brain::BuildRate::off);
    EXPECT_FALSE(p.settings.comfortScarf);
}

TEST(PetSettingsModel, ClearingTheTapsSaysWhenItCouldNot) {
    PetSettings p;
    p.model.clearTaps();
    EXPECT_EQ(p.model.notice(), "");
    // Writes through the reference into the fake, so the next clearing fails with this text. The
    // model must show it word for word.
    p.clearFails = "Couldn't clear what you've tapped. It is still kept on this computer.";
    p.model.clearTaps();
    EXPECT_EQ(p.model.notice().toStdString(), *p.clearFails);
    p.clearFails.reset();
    p.model.clearTaps();
    EXPECT_EQ(p.model.notice(), "") << "a later clearing that works takes the notice away";
    // Counts attempts, not successes: the failed clearing in the middle is one of the three.
    EXPECT_EQ(p.cleared, 3);
}

class PetSettingsPage : public ::testing::TestWithParam<render::AppearanceChoice> {};

TEST_P(PetSettingsPage, ThePageShowsBothSectionsAndTheNoticeOfAFailedClear) {
    PetSettings p;
    p.f.add("Miso");
    p.f.add("Bean");
    p.clearFails = "Couldn't clear what you've tapped. It is still kept on this computer.";
    test::PanelOnScreen screen(GetParam());
    // The page is registered with the screen's router before the app is opened through that same
    // router.
    PetSettingsViews::registerWith(screen.router, p.model);
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::petSettings);
    screen.settle();
    ASSERT_TRUE(screen.find("petSettingsApp"));
    const std::string look = GetParam() == render::AppearanceChoice::dark ? "dark" : "light";
    screen.keep("pet-settings-top-" + look);
    // Scrolled down to the comfort rows, as a user would.
    QQuickItem* button = screen.find("clearTaps");
    ASSERT_TRUE(button);
    // Climbs from the button to the nearest Flickable around it. The loop ends with null if there
    // is none, which the assertion then reports.
    QQuickItem* scroll = button->parentItem();
    while (scroll && !scroll->inherits("QQuickFlickable")) scroll = scroll->parentItem();
    ASSERT_TRUE(scroll);
    // The furthest scroll position is the content height minus the visible height: 900 in a view
    // of 600 gives 300. Content shorter than the view would give a negative number, so zero is the
    // least.
    scroll->setProperty("contentY", std::max<qreal>(0, scroll->property("contentHeight").toReal() - scroll->height()));
    screen.settle();
    ASSERT_TRUE(screen.click("clearTaps"));
    EXPECT_TRUE(screen.find("tapsNotice"));
    screen.keep("pet-settings-bottom-" + look);
}

// Runs the page test once for each look; the parameter also goes into the names of the kept
// pictures, so the two runs use different ones.
INSTANTIATE_TEST_SUITE_P(Looks, PetSettingsPage,
                         ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
