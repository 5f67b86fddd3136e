/*
 * Checks the commands guide twice over: first its phrases and its choice of example pet, read
 * straight from GuideDesk, then the guide as clicked through in a window, once for each screen
 * look. The desk's pets list feeds the guide and its asked list logs what the guide requested. The
 * window test is one continuous walk, so each step relies on the page and the picked pet that the
 * clicks before it left.
 */
#include "ui/fixtures/GuideDesk.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/helpers/CommandsGuide.hpp"
#include "ui/helpers/HelpersAppViews.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using Pet = CommandsGuide::Pet;

using test::GuideDesk;

TEST(CommandsGuide, EachPhraseIsItsCommandAndItsMethodFilledWithTheExamplePet) {
    GuideDesk d;
    struct Case {
        const char* row;
        const char* pet;
        const char* command;
        const char* method;
    };
    // A name with a space is needed to see the command quoted.
    d.pets.push_back({"p3", "Sir Fluff", false});
    // The "back" row names Tabs although no pet is passed and the example would be Pip, so its pet
    // does not come from the usual choice.
    for (const auto& [row, pet, command, method] : std::initializer_list<Case>{
             {"whatsNext", "", "kobble whats-next", "app.kobble.Kobble.Actions.WhatsNext"},
             {"treat", "p1", "kobble treat Miso", "app.kobble.Kobble.Actions.GiveTreat"},
             {"nap", "p3", "kobble nap \"Sir Fluff\"", "app.kobble.Kobble.Actions.Nap"}, // as the shell needs it
             {"back", "", "kobble bring-back Tabs", "app.kobble.Kobble.Actions.BringPetBack"},
             {"home", "p2", "kobble send-home Pip", "app.kobble.Kobble.Actions.SendPetHome"},
         }) {
        const QVariantMap said = d.guide.phrase(row, pet);
        EXPECT_EQ(said.value("command"), command) << row;
        EXPECT_EQ(said.value("method"), method) << row;
    }
    // An unknown row gives an empty map, not a phrase with gaps.
    EXPECT_TRUE(d.guide.phrase("noSuchRow", "").isEmpty());
}

TEST(CommandsGuide, TheExampleIsThePickedPetElseTheFirstOutElseTheFirst) {
    GuideDesk d;
    EXPECT_EQ(d.guide.example(""), "p2") << "the one out";
    EXPECT_EQ(d.guide.example("p1"), "p1") << "picked, even at home";
    EXPECT_EQ(d.guide.example("gone"), "p2") << "a pet no longer there";
    // With p2 home as well nobody is out, so the choice falls to the first in the list, p1.
    d.pets[1].out = false;
    EXPECT_EQ(d.guide.example(""), "p1");
    // A picked id is checked against the list, so with no pets even "p1" gives an empty example.
    d.pets.clear();
    EXPECT_EQ(d.guide.example("p1"), "");
}

struct GuideOnScreen : ::testing::TestWithParam<test::ScreenLook> {
    // Declared before the screen, so the guide outlives the router it is registered with.
    GuideDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    GuideOnScreen() { HelpersAppViews::registerGuide(screen.router, d.guide); }
    // Windows close here, while the desk and the screen are both still whole.
    ~GuideOnScreen() override {
        screen.closeWindows();
    }
    // The look's name keeps what one look saves apart from the others.
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
    QString text(const char* item, QQuickItem* under = nullptr) const { return screen.text(item, under); }
    // Several rows have an item called "tryIt", so under narrows the search to one row. Settling
    // afterwards lets the page catch up before the next check.
    bool click(const char* item, QQuickItem* under = nullptr) {
        const bool clicked = screen.click(item, Qt::LeftButton, under);
        screen.settle();
        return clicked;
    }
};

TEST_P(GuideOnScreen, TryItAnswersUnderItsRowAndEveryStepChangeClearsTheAnswer) {
    screen.router.door().open(app::windows::Screen{"commands"});
    screen.window = screen.router.window("commands");
    ASSERT_TRUE(screen.window) << "the link's screen name opens the guide";
    screen.settle();
    EXPECT_EQ(screen.find("guideBack")->isEnabled(), false);
    screen.keep(name("guide-hello"));
    ASSERT_TRUE(click("openKeyboardSettings"));
    EXPECT_EQ(d.asked, std::vector<std::string>{"keyboard settings"});

    ASSERT_TRUE(click("guideNext"));
    ASSERT_TRUE(click("tryIt", screen.find("phrase:whatsNext")));
    // This phrase needs no pet, so the id after "for" is empty.
    EXPECT_EQ(text("answerText", screen.find("phrase:whatsNext")), "whatsNext for ");
    ASSERT_TRUE(click("guideNext"));
    EXPECT_EQ(screen.find("answerText"), nullptr) << "the step change cleared it";

    // The pets step: the pet out is the example until another is picked.
    EXPECT_EQ(text("command", screen.find("phrase:nap")), "kobble nap Pip");
    ASSERT_TRUE(click("tryIt", screen.find("phrase:nap")));
    // The shown command uses the pet's name, Pip, but the request carries its id, p2.
    EXPECT_EQ(d.asked.back(), "nap p2");
    EXPECT_EQ(text("answerText", screen.find("phrase:nap")), "nap for p2");
    screen.keep(name("guide-pets"));
    ASSERT_TRUE(click("petChip:Miso"));
    EXPECT_EQ(screen.find("answerText"), nullptr) << "picking a pet clears the answer";
    EXPECT_EQ(text("command", screen.find("phrase:treat")), "kobble treat Miso");

    ASSERT_TRUE(click("guideNext"));
    EXPECT_EQ(screen.find("tryIt"), nullptr) << "the everyday commands are not tried";
    ASSERT_TRUE(click("guideNext"));
    ASSERT_TRUE(click("tryChip:home"));
    ASSERT_TRUE(click("tryChip:pat"));
    // Still p1: Miso, picked on the pets step, stays the example two steps later, although Pip is
    // the one out.
    EXPECT_EQ(text("answerText", screen.find("chipAnswer")), "pat for p1") << "one bubble, the last answer";
    ASSERT_TRUE(click("tryChip:back"));
    EXPECT_EQ(text("answerText", screen.find("chipAnswer")), "pat for p1") << "bringing back waits";
    // The desk kept the callback of the waiting request. Calling it now delivers the late answer,
    // which replaces the old one in the same bubble.
    d.pendingBack("Miso is on the way.");
    screen.settle();
    EXPECT_EQ(text("answerText", screen.find("chipAnswer")), "Miso is on the way.");
    screen.keep(name("guide-more"));

    ASSERT_TRUE(click("guideNext"));
    EXPECT_EQ(text("guideNext"), "Done");
    screen.keep(name("guide-focus"));
    // On the last step the same button closes the guide instead of moving on.
    ASSERT_TRUE(click("guideNext"));
    EXPECT_EQ(d.asked.back(), "close");
}

INSTANTIATE_TEST_SUITE_P(Looks, GuideOnScreen, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace kobble::ui::KOBBLE_TEST_UNIT
