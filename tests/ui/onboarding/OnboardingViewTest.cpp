#include "content/bundle/ContentBundle.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/onboarding/OnboardingViews.hpp"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::shippedContent;

// The real onboarding window with its QML beside the real panel: its answers land here.
struct OnboardingWindow : ::testing::Test {
    test::PanelOnScreen screen;
    std::shared_ptr<const content::ContentBundle> content = shippedContent();
    helpers::HelperPreferences prefs;
    std::optional<app::OnboardingAnswers> completed;
    std::vector<std::optional<std::string>> languages;
    int relaunches = 0;
    OnboardingModel model{{.flow = {.settings = [this] { return screen.world.settings; },
                                    .store = [this](app::AppSettings s) { screen.world.settings = std::move(s); },
                                    .content = [this]() -> const content::ContentBundle& { return *content; },
                                    .helpers = [this]() -> const content::HelperCatalog& { return content->helpers; },
                                    .helperPrefs = [this] { return prefs; },
                                    .setHelperPrefs = [this](helpers::HelperPreferences p) { prefs = std::move(p); },
                                    .askPermission = [](app::PermissionNeed, std::function<void(bool)> answer) { answer(true); },
                                    .complete = [this](app::OnboardingAnswers a) { completed = std::move(a); },
                                    .close = [this] { screen.router.close("onboarding"); }},
                           .language = {.current = "en",
                                        .store = [this](std::optional<std::string> code) { languages.push_back(code); },
                                        .relaunch = [this] { ++relaunches; }}}};

    OnboardingWindow() {
        OnboardingViews::registerWith(screen.router, model, content);
        screen.router.showOnboarding();
        screen.window = screen.router.window("onboarding");
        if (screen.window) screen.settle();
    }
    ~OnboardingWindow() override {
        screen.router.close("onboarding");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool click(const QString& name) { return screen.click(name); }
    QString step() const { return model.step(); }
};

TEST_F(OnboardingWindow, ClickedFromWelcomeToLetThemIn) {
    ASSERT_NE(screen.window, nullptr);
    EXPECT_EQ(screen.window->size(), QSize(720, 600));
    EXPECT_EQ(screen.window->title(), "Welcome to Kobble");
    ASSERT_NE(screen.find("step-welcome"), nullptr);
    EXPECT_NE(screen.find("languageMenu"), nullptr);
    EXPECT_EQ(screen.find("back"), nullptr) << "the language menu takes Back's place";
    screen.keep("onboarding-welcome");

    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "adopt");
    ASSERT_TRUE(click("card-tabs"));
    ASSERT_TRUE(click("card-barnaby"));
    ASSERT_TRUE(click("continue"));
    EXPECT_EQ(step(), "adopt") << "two picks are not enough";
    ASSERT_TRUE(click("card-gerald"));
    screen.keep("onboarding-adopt");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "names");
    screen.keep("onboarding-names");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "comfort");
    ASSERT_TRUE(click("comfort-barnaby"));
    EXPECT_EQ(model.comfortPick(), "barnaby");
    screen.keep("onboarding-comfort");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "connection");
    ASSERT_TRUE(click("continue"));
    EXPECT_EQ(step(), "connection") << "online waits for the usage answer";
    ASSERT_TRUE(click("usageNo"));
    screen.keep("onboarding-connection");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "uses");
    ASSERT_TRUE(click("group-work"));
    screen.keep("onboarding-uses");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "home");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "follow");
    screen.keep("onboarding-follow");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "feel");
    EXPECT_EQ(model.value("chaos").toString(), "chill") << "work suggests chill";
    screen.keep("onboarding-feel");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "tricks");
    screen.keep("onboarding-tricks");
    ASSERT_TRUE(click("continue"));
    ASSERT_EQ(step(), "permissions");
    screen.keep("onboarding-permissions");
    for (int i = 0; i < 5 && step() == "permissions"; ++i) ASSERT_TRUE(click("allow"));
    ASSERT_EQ(step(), "login");
    screen.keep("onboarding-login");
    // The last click closes the window: nothing is drawn after it.
    QQuickItem* letThemIn = screen.find("continue");
    ASSERT_NE(letThemIn, nullptr);
    QTest::mouseClick(screen.window, Qt::LeftButton, {},
                      letThemIn->mapToScene(QPointF(letThemIn->width() / 2, letThemIn->height() / 2)).toPoint());
    screen.window = nullptr;

    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->picks.size(), 3u);
    EXPECT_EQ(completed->comfort, "barnaby");
    EXPECT_EQ(completed->groups, (std::set<std::string>{"work"}));
    EXPECT_FALSE(screen.world.settings.shareUsage);
    EXPECT_TRUE(screen.world.settings.connectionChosen);
    EXPECT_TRUE(screen.world.settings.homeLayoutChosen);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.router.window("onboarding"), nullptr) << "the window closes";
}

// Without a pointer: Return continues, Tab moves between the cards and the answers, Space picks.
TEST_F(OnboardingWindow, TheKeyboardPicksThePetsAndAnswersTheUsageQuestion) {
    ASSERT_NE(screen.window, nullptr);
    screen.key(Qt::Key_Return);
    ASSERT_EQ(step(), "adopt");
    for (int i = 0; i < 3; ++i) {
        screen.key(Qt::Key_Tab);
        screen.key(Qt::Key_Space);
    }
    EXPECT_EQ(model.flow().state().picks, (std::vector<std::string>{"tabs", "void", "barnaby"}));
    for (int i = 0; i < 4; ++i) screen.key(Qt::Key_Return);
    ASSERT_EQ(step(), "connection");
    screen.key(Qt::Key_Tab);
    screen.key(Qt::Key_Space);
    EXPECT_EQ(model.value("usageAnswer").toString(), "yes");
    screen.key(Qt::Key_Return);
    EXPECT_EQ(step(), "uses");
}

TEST_F(OnboardingWindow, TheLanguageMenuStoresAndStartsAgainAtOnce) {
    ASSERT_NE(screen.window, nullptr);
    ASSERT_TRUE(click("languageButton"));
    ASSERT_TRUE(click("languageItem-en"));
    EXPECT_TRUE(languages.empty()) << "the language in use does nothing";
    ASSERT_TRUE(click("languageButton"));
    ASSERT_TRUE(click("languageItem-ak"));
    EXPECT_TRUE(languages.empty()) << "a language still to come cannot be chosen";
    ASSERT_NE(screen.find("languageItem-de"), nullptr) << "the menu stays open";
    ASSERT_TRUE(click("languageItem-de"));
    ASSERT_TRUE(click("languageButton"));
    ASSERT_TRUE(click("languageItem-system"));
    EXPECT_EQ(languages, (std::vector<std::optional<std::string>>{"de", std::nullopt}));
    EXPECT_EQ(relaunches, 2);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
