/*
 * Checks the household window from its model to the screen: the header's counts and words, the
 * map's nodes, the user's initial, the feed's tints and the inputs its buttons send. The fixture
 * gives HouseholdModel a door into a PetsWorld; tests change that world and ask the model again,
 * or press a feed button through perform and read what arrived in world.acts. The last test opens
 * the real window in each look and searches it for its parts.
 */
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/PetsWorld.hpp"
#include "ui/fixtures/RoutedDoor.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/household/HouseholdModel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::PetsWorld;

// The order of the members matters: model is built from world, router and name, so it must be
// declared after them, and it is then also destroyed first. Each test gets a fresh fixture, so
// changes to the household do not leak into the next one.
struct HouseholdWindow : ::testing::Test {
    PetsWorld world;
    test::RoutedDoor routed;
    WindowRouter& router = routed.router;
    std::string name = "sam lee";
    // The name is passed as a function, so the model can ask for the current value instead of
    // holding a copy.
    HouseholdModel model{world.door(), world.surroundings(), [this] { return name; }, router};
};

TEST_F(HouseholdWindow, TheHeaderCountsPetsDaysAndBeefs) {
    QVariantMap header = model.header();
    EXPECT_EQ(header["title"].toString(), "9 pets · day 40 together") << "the pet on vacation is not counted";
    EXPECT_EQ(header["beefs"].toString(), "1 beef going on") << "Tabs and Yuzu";
    EXPECT_FALSE(header["hangDone"].toBool());

    world.household().relationships.clear();
    world.household().groupHangDay = 40;
    // The earlier map is a snapshot; changes to the household show up only after header() is
    // called again.
    header = model.header();
    EXPECT_FALSE(header.contains("beefs")) << "never a chip with the count 0";
    EXPECT_TRUE(header["hangDone"].toBool());
    // The hang counts as done only when its day equals today's, which is day 40 here.
    world.household().groupHangDay = 39;
    EXPECT_FALSE(model.header()["hangDone"].toBool()) << "yesterday's hang: once a day again";
}

// The mood and the rep read as whole lines, so each language words the label with its value.
TEST_F(HouseholdWindow, TheHeadersMoodAndRepReadInTheChosenLanguage) {
    const struct {
        const char* language;
        const char* mood;
        const char* rep;
    } cases[] = {{"en", "Mood: tense", "Your rep: fair"},
                 {"de", "Laune: angespannt", "Dein Ruf: fair"},
                 {"ru", "Настроение: напряжённо", "Твоя репутация: честный"}};
    for (const auto& c : cases) {
        // The language changes in each round while the model stays the same, so the words must be
        // looked up when header() runs and not when the model is built.
        const content::test::ShippedLanguage shown(c.language);
        const QVariantMap header = model.header();
        EXPECT_EQ(header["mood"].toString().toStdString(), c.mood) << c.language;
        EXPECT_EQ(header["rep"].toString().toStdString(), c.rep) << c.language;
    }
}

TEST_F(HouseholdWindow, TheMapPlacesThePresentPetsRoundTheUser) {
    const QVariantMap map = model.map(800, 600);
    const QVariantList nodes = map["nodes"].toList();
    // The header counts 9 pets and leaves out the one on vacation. The map shows that one but
    // drops those in the box or away, so the two numbers are not meant to match.
    ASSERT_EQ(nodes.size(), 7) << "in the box and away are not on the map; on vacation is";
    EXPECT_EQ(nodes[0].toMap()["name"].toString(), "Tabs");
    EXPECT_DOUBLE_EQ(nodes[0].toMap()["x"].toDouble(), 400);
    // For 800 by 600 the oval's centre is at y 290 and its vertical radius is 190, which puts the
    // top at 100.
    EXPECT_DOUBLE_EQ(nodes[0].toMap()["y"].toDouble(), 100) << "the first pet straight above the user";
    EXPECT_EQ(nodes[0].toMap()["trust"].toString(), "4") << "3.6 rounded";
    EXPECT_EQ(nodes[0].toMap()["accessible"].toString(), "Tabs, trust 4 out of 10. Open profile.");
    EXPECT_EQ(map["initial"].toString(), "S");
    EXPECT_EQ(map["centre"].toMap()["y"].toDouble(), 290);
    EXPECT_FALSE(map["lines"].toList().isEmpty());
}

TEST(HouseholdInitial, IsTheNamesFirstCharacterElseY) {
    // The last name starts with a plain e followed by a combining accent. Both code points must
    // come back as one capital letter, so cutting at the first byte or code point would fail.
    const std::pair<std::string, std::string> cases[] = {{"sam lee", "S"}, {"", "Y"}, {"élodie", "É"}, {"e\u0301mile", "E\u0301"}};
    for (const auto& [name, initial] : cases) EXPECT_EQ(youInitial(name), initial) << name;
}

// Without a name the tile shows the initial a reader of the language sees for "You".
TEST(HouseholdInitial, WithoutANameIsTheLanguagesOwn) {
    const std::pair<const char*, const char*> cases[] = {{"ja", "あ"}, {"ko", "나"}, {"zh-Hans", "你"}, {"ru", "Т"},
                                                         {"ar", "أ"},  {"hi", "आ"}, {"de", "D"},       {"pt-BR", "V"}};
    for (const auto& [language, initial] : cases) {
        const content::test::ShippedLanguage shipped(language);
        EXPECT_EQ(youInitial(""), initial) << language;
    }
}

TEST(HouseholdFeed, RowsAreTintedByTheMemorysKind) {
    using K = brain::MemoryKind;
    // Staredown and fight share a tint on purpose of the test's table; the other kinds listed have
    // their own.
    const std::pair<K, std::string_view> cases[] = {{K::staredown, "#FDECEC"}, {K::fight, "#FDECEC"}, {K::napPile, "#E9F6EE"},
                                                    {K::sideTaken, "#F1ECF8"}, {K::jealous, "#EAF1FB"}, {K::gift, "#FFF0F5"},
                                                    {K::match, "#F3F3F5"}};
    for (const auto& [kind, tint] : cases) EXPECT_EQ(feedTint(kind), tint) << core::enumId(kind);
}

TEST_F(HouseholdWindow, FeedButtonsSendTheirInputs) {
    // The reference stays valid through the push_back further down, because that grows this
    // memory's actors and not the list of memories.
    const brain::Memory& memory = world.household().memories.front();
    const QString id = QString::fromStdString(memory.id.text());
    model.perform(id, "makeItUp");
    model.perform(id, "giveTreat");
    model.perform(id, "splitTheDock"); // one actor only: nothing
    model.perform(id, "stayOut");      // the view's own: nothing
    // Four presses but two inputs: making up carries the memory's id, while the treat goes to the
    // memory's owner.
    ASSERT_EQ(world.acts.size(), 2u);
    EXPECT_EQ(world.acts[0], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::MakeItUp{memory.id}}}));
    EXPECT_EQ(world.acts[1], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{brain::input::Treat{memory.owner}}}));
    // With a second actor the same button now has a pair to reconcile, and the input names the two
    // in the order they stand in actors.
    world.household().memories.front().actors.push_back(world.id(3));
    model.perform(id, "splitTheDock");
    ASSERT_EQ(world.acts.size(), 3u);
    EXPECT_EQ(world.acts[2], episodes::EngineInput(episodes::input::Brain{brain::BrainInput{
                                 brain::input::MakePeace{world.id(1), world.id(3)}}}));
}

TEST(HouseholdView, ShowsTheMapAndFeedInEveryLook) {
    for (const auto& look : test::screenLooks) {
        // A new screen for each look, so appearance and reading direction are set before the
        // window opens.
        test::PetsOnScreen screen(look.appearance, look.rightToLeft);
        QQuickWindow* window = screen.openHousehold();
        // Stops here on a null window, since the lines below use it.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(1200, 720));
        for (const char* part : {"relationshipMap", "memoryFeed", "node-Tabs", "groupHang", "beefChip"}) {
            EXPECT_NE(screen.find(window, part), nullptr) << part << " " << look.name;
        }
        screen.keep(window, "household-" + look.name);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
