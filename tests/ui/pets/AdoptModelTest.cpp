/*
 * Checks the adopt window on two levels: its model is asked directly about the cast, the kinds and
 * coats and the names given at an adoption, and the window itself is opened in each screen look.
 * The model reads a prepared world through the surroundings it is made with, so a test arranges
 * the world, or changes it midway, and asks the model again.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/PetsWorld.hpp"
#include "ui/pets/AdoptModel.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

TEST(Adopt, TheCastLeavesOutEveryStartingPetThatLivesHere) {
    PetsWorld world;
    AdoptModel model(world.surroundings());
    const QVariantList cast = model.cast();
    const auto& starting = world.engine->brain.content->zida.zida;
    // Ten starting pets already belong to the household, the one on vacation among them, and they
    // are the first ten in the list: the cast therefore begins with starting[10] and keeps the
    // list's order.
    ASSERT_EQ(cast.size(), static_cast<qsizetype>(starting.size()) - 10) << "the pet on vacation is left out too";
    EXPECT_EQ(cast.front().toMap()["id"].toString().toStdString(), starting[10].id);
    EXPECT_EQ(model.header()["count"].toString(), "9 of 10 in your household") << "vacation does not count";
    EXPECT_TRUE(model.header()["room"].toBool());

    // Pet 6 is the one on vacation. Its return takes the tenth place, and the header shows it
    // though nothing notified the model: the count is worked out anew when asked.
    world.pet(6).status = brain::PetStatus::Home{};
    EXPECT_EQ(model.header()["count"].toString(), "10 of 10 in your household");
    EXPECT_FALSE(model.header()["room"].toBool());
}

// A German user adopts a "Katze" in "Orange tabby"'s German name: the kinds and their coats are
// named in the language the program runs in.
TEST(Adopt, KindsAndCoatsAreNamedInTheChosenLanguage) {
    const content::test::ShippedLanguage german("de");
    const auto texts = content::Translations::load(KOBBLE_SOURCE_DIR "/content", "de");
    PetsWorld world;
    AdoptModel model(world.surroundings());
    EXPECT_EQ(model.kinds().front().toMap()["name"].toString().toStdString(), "Katze");
    const QVariantList coats = model.coats("cat");
    ASSERT_FALSE(coats.isEmpty());
    const std::string first = coats.front().toMap()["name"].toString().toStdString();
    EXPECT_EQ(first, texts("Orange tabby"));
    // If the model and the table both gave the English name back, the comparison above would still
    // hold; this line rules that out.
    EXPECT_NE(first, "Orange tabby");
}

TEST(Adopt, KindsComeInTheirOrderWithTheirFirstCoat) {
    PetsWorld world;
    AdoptModel model(world.surroundings());
    const QVariantList kinds = model.kinds();
    ASSERT_EQ(kinds.size(), 18);
    EXPECT_EQ(kinds.front().toMap()["kind"].toString(), "cat");
    EXPECT_EQ(kinds.back().toMap()["kind"].toString(), "otter");
    EXPECT_FALSE(model.firstCoat("cat").isEmpty());
    EXPECT_EQ(model.firstCoat("dragon"), "") << "no such kind: no coat";
    EXPECT_TRUE(model.coats("dragon").isEmpty());
    EXPECT_TRUE(model.portrait("cat", "no.such.coat", "happy").startsWith("look/cat/")) << "the kind's own fur";
}

TEST(Adopt, TheNoteNamesWhoMovedIn) {
    PetsWorld world;
    AdoptModel model(world.surroundings());
    // Spaces, a tab and a no-break space go from both ends, but a line feed stays. Three spaces
    // trim down to nothing, the case in which adopt below falls back to the kind's name.
    const std::pair<std::string, std::string> trims[] = {{"  Bo  ", "Bo"}, {"\tBo\u00A0", "Bo"}, {"   ", ""}, {"Bo\n", "Bo\n"}};
    for (const auto& [typed, trimmed] : trims) EXPECT_EQ(trimmedName(typed), trimmed);
    EXPECT_EQ(model.adopt("cat", "", "   "), "Cat") << "no name: the kind's";
    EXPECT_EQ(model.adopt("dog", "", "  Bo  "), "Bo");
    // Index 11 lies past the ten pets that live here, so this template is still free to adopt.
    EXPECT_EQ(model.adoptTemplate(QString::fromStdString(world.engine->brain.content->zida.zida[11].id)),
              QString::fromStdString(world.engine->brain.content->zida.zida[11].name));
}

TEST(AdoptView, ShowsTheCastAndMakeYourOwnInEveryLook) {
    for (const auto& look : test::screenLooks) {
        test::PetsOnScreen screen(look.appearance, look.rightToLeft);
        QQuickWindow* window = screen.openAdopt();
        ASSERT_NE(window, nullptr);
        window->resize(820, 1000);
        screen.settle(window);
        EXPECT_NE(screen.find(window, "kind-cat"), nullptr) << look.name;
        EXPECT_EQ(screen.find(window, "householdFull"), nullptr) << look.name;
        ASSERT_TRUE(screen.click(window, "kind-dog"));
        screen.keep(window, "adopt-" + look.name);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
