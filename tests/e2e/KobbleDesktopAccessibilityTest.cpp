#include "e2e/fixtures/AccessibilityBus.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// Kobble started in a user's session whose accessibility bus is up before it, as a login starts
// it, and whose programs put their trees there (as with a screen reader running): the build
// helper's cards run in and stay until closed.
struct ReadAloudRun {
    UserSession session;
    Home home;
    AccessibilityBus a11y{session.address(), home.root / "a11y"};
    std::string sessionBus = session.address();
    ::testing::AssertionResult stored = storeHelperPreferences(home, staying());
    Kobble kobble;

    ReadAloudRun(const std::string& name, const std::vector<std::string>& environment)
        : kobble(home, name, sessionBus, session.environment(with(environment))) {}

    static helpers::HelperPreferences staying() {
        auto preferences = walkedInCards();
        preferences.update("build", [](helpers::HelperSetting& s) {
            s.on = true;
            s.delivery = helpers::DeliveryStyle::runIn;
        });
        // The test machine's own disk may be nearly full: that card would take the said one's place.
        preferences.update("disk", [](helpers::HelperSetting& s) { s.on = false; });
        return preferences;
    }
    static std::vector<std::string> with(std::vector<std::string> environment) {
        for (std::string& variable : AccessibilityBus::environment()) environment.push_back(std::move(variable));
        return environment;
    }
};

// The stage's things as the tree shows them: the images and notices under the overlays' groups.
std::vector<const AccessibleNode*> onTheOverlays(const AccessibleNode& tree, const std::string& role) {
    std::vector<const AccessibleNode*> found;
    for (const AccessibleNode* overlay : tree.findAll([](const AccessibleNode& n) { return n.name == "Kobble"; }))
        for (const AccessibleNode& child : overlay->children)
            if (child.role == role) found.push_back(&child);
    return found;
}

// With the pets out on both monitors and a card at rest, a screen reader walking Kobble's tree
// over AT-SPI finds each pet on screen by its name, where it is drawn and where the program says
// it stands, and the card by its title as a notification where it rests.
TEST_F(KobbleDesktop, screenReadersFindEveryPetAndTheCardWhereTheyShow) {
    ReadAloudRun run("read-aloud", {});
    ASSERT_TRUE(run.a11y.ready()) << "the accessibility bus did not come up";
    ASSERT_TRUE(run.stored);
    ASSERT_GT(run.kobble.pid, 0) << run.kobble.session.output();
    const auto verb = typedVerbs(run.home, run.sessionBus);
    const auto debugVerb = typedVerbs(run.home, run.sessionBus, {"debug"});
    ASSERT_TRUE(waitForScreen("read-aloud-1-pets", [&](const QImage& shot) { return petsShown(shot, floor()); }))
        << run.kobble.session.output();

    ASSERT_EQ(verb({"say", "The kettle has boiled"}).first, 0);
    std::string said;
    std::optional<QRect> card;
    ASSERT_TRUE(pollUntil([&] { return (card = restingBounds(said = debugVerb({"helper-card"}).second)).has_value(); }, patience))
        << said;
    const std::string title = said.substr(said.find(": ") + 2, said.find(", ") - said.find(": ") - 2);
    // Held once every pet has walked in, so that they stand where they were told while the tree
    // is read and the screen looked at.
    std::string where;
    const std::vector<ToldPet> pets = holdOnceAllIn(debugVerb, where);
    ASSERT_FALSE(pets.empty()) << where;

    const auto everyPetRead = [&](const AccessibleNode& tree) {
        return onTheOverlays(tree, "image").size() == pets.size() && !onTheOverlays(tree, "notification").empty();
    };
    const auto tree = run.a11y.treeOnce(run.kobble.pid, everyPetRead, patience);
    ASSERT_TRUE(tree) << "Kobble is not on the accessibility bus\n" << run.kobble.session.output();
    ASSERT_TRUE(everyPetRead(*tree)) << where << "\n" << describe(*tree);

    const QImage shot = settledScreen();
    ASSERT_FALSE(shot.isNull()) << "the screen never settled on the held stage";
    render::test::savePicture(shot, artifacts() / "read-aloud-2-held.png");
    const auto images = onTheOverlays(*tree, "image");
    for (const ToldPet& pet : pets) {
        SCOPED_TRACE(pet.name + " at " + describe(pet.bounds));
        const auto read = std::ranges::find_if(images, [&](const AccessibleNode* n) { return n->name.starts_with(pet.name + ","); });
        ASSERT_NE(read, images.end()) << describe(*tree);
        ASSERT_TRUE((*read)->extents);
        EXPECT_TRUE(sameToAPixel(*(*read)->extents, pet.bounds)) << "read at " << describe(*(*read)->extents);
        EXPECT_TRUE((*read)->has("showing"));
        EXPECT_GT(screenPets.drawnPixels(shot, pet.bounds & screen()), 100) << "nothing drawn where it stands";
    }
    const AccessibleNode& notice = *onTheOverlays(*tree, "notification").front();
    EXPECT_EQ(notice.name, title);
    ASSERT_TRUE(notice.extents);
    EXPECT_TRUE(sameToAPixel(*notice.extents, *card)) << "read at " << describe(*notice.extents) << ", told " << said;
    EXPECT_EQ(debugVerb({"hold", "off"}).first, 0);
    EXPECT_EQ(run.kobble.terminate(), 0) << run.kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
