#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/FakeComfortLife.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/petsettings/PetSettingsViews.hpp"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The words of every item at or under `item`, shown or not: a row hidden today shows tomorrow.
void collectWords(QObject* item, std::vector<std::string>& words) {
    for (const char* name : {"text", "title", "subtitle", "label", "help"}) {
        const QVariant value = item->property(name);
        if (value.typeId() == QMetaType::QString && !value.toString().isEmpty()) words.push_back(value.toString().toStdString());
    }
    if (auto* quick = qobject_cast<QQuickItem*>(item)) {
        for (QQuickItem* child : quick->childItems()) collectWords(child, words);
    }
}

// A word of the other platform in what the window says, or "" when there is none.
std::string otherPlatformWord(QQuickItem* root) {
    std::vector<std::string> words;
    collectWords(root, words);
    for (const std::string& said : words) {
        for (const char* foreign : {"Mac", "menu bar", "Notch", "notch", "Dock", "⌃", "⌥", "⌘"}) {
            if (said.find(foreign) != std::string::npos) return said;
        }
    }
    return {};
}

// Scrolls the page holding `item` so that the item is at its top.
void scrollTo(QQuickItem* item) {
    QQuickItem* scroll = item->parentItem();
    while (scroll && !scroll->inherits("QQuickFlickable")) scroll = scroll->parentItem();
    if (!scroll) return;
    const qreal top = item->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const qreal most = std::max<qreal>(0, scroll->property("contentHeight").toReal() - scroll->height());
    scroll->setProperty("contentY", std::clamp<qreal>(top - 8, 0, most));
}

class LinuxWords : public ::testing::TestWithParam<render::AppearanceChoice> {};

// The panel's home (with the top-of-screen island offered), its "Your computer" helpers and the
// pet settings, each looked through for a word of the other platform and kept as a picture.
TEST_P(LinuxWords, ThePanelAndPetSettingsSayItTheLinuxWay) {
    const std::string tone = GetParam() == render::AppearanceChoice::dark ? "dark" : "light";
    app::test::FakeDoors doors;
    doors.f.add("Miso");
    const app::Service<app::HouseholdLife> life{std::make_shared<test::FakeComfortLife>(doors.f.brain)};
    PetSettingsModel pets(doors.doors(), life);
    test::PanelOnScreen screen(GetParam());
    screen.world.cards.quick.hasNotch = true;
    PetSettingsViews::registerWith(screen.router, pets);
    ASSERT_TRUE(screen.open());
    EXPECT_EQ(otherPlatformWord(screen.window->contentItem()), "") << "the home page";
    QQuickItem* island = screen.find("notchPlay");
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->property("title").toString(), "Island at the top of the screen");
    scrollTo(island);
    screen.keep("words-quick-settings-" + tone);

    screen.model.tap(QStringLiteral("helpers-mac"));
    screen.settle();
    EXPECT_EQ(otherPlatformWord(screen.window->contentItem()), "") << "the computer's helpers";
    screen.keep("words-your-computer-" + tone);

    screen.router.openApp(PanelApp::petSettings);
    screen.settle();
    ASSERT_TRUE(screen.find("petSettingsApp"));
    EXPECT_EQ(otherPlatformWord(screen.window->contentItem()), "") << "the pet settings";
}

INSTANTIATE_TEST_SUITE_P(Looks, LinuxWords, ::testing::Values(render::AppearanceChoice::light, render::AppearanceChoice::dark));

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
