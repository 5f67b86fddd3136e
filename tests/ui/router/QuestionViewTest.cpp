#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/router/ModelWindows.hpp"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The real question window over the panel's theme, its answers noted.
struct Asking {
    explicit Asking(render::AppearanceChoice look = render::AppearanceChoice::light) : screen(look) {}
    test::PanelOnScreen screen;
    ModelWindows windows{screen.router};
    std::vector<app::QuestionAnswer> answers;

    QQuickWindow* ask(app::Question question) {
        windows.ask(question, [this](app::QuestionAnswer answer) { answers.push_back(answer); });
        screen.window = screen.router.window("question");
        if (screen.window) screen.settle();
        return screen.window;
    }
    // A press that may close the window: nothing is drawn after it.
    bool clickLast(const QString& name) {
        QQuickItem* item = screen.find(name);
        if (!item) return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QPointer<QQuickWindow> window = screen.window;
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        forgetClosed(window);
        return true;
    }
    void keyLast(Qt::Key key) {
        QPointer<QQuickWindow> window = screen.window;
        QTest::keyClick(window, key);
        forgetClosed(window);
    }
    void forgetClosed(const QPointer<QQuickWindow>& window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window || !window->isVisible()) screen.window = nullptr;
    }
};

app::Question sitUp() {
    return {.message = "How long should Momo sit up with your computer?",
            .detail = "Your computer won't go to sleep by itself meanwhile.",
            .buttons = {"Sit up", "Cancel"},
            .choices = {"30 minutes", "1 hour", "2 hours"},
            .chosen = 1,
            .checkbox = "Keep the screen on too"};
}

TEST(QuestionView, TheChosenButtonListAndBoxComeBackOnce) {
    Asking asking;
    ASSERT_NE(asking.ask(sitUp()), nullptr);
    asking.screen.keep("question-sit-up");
    ASSERT_TRUE(asking.screen.click("checkbox"));
    ASSERT_TRUE(asking.clickLast("button-0"));
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0], (app::QuestionAnswer{.button = 0, .choice = 1, .checked = true}));
    EXPECT_EQ(asking.screen.router.window("question"), nullptr) << "the window goes with the answer";
}

TEST(QuestionView, ReturnPressesNothingWhereASlipMustNotDecideAndEscapeSaysNotNow) {
    Asking asking(render::AppearanceChoice::dark);
    app::Question farewell{.message = "Really send Momo away for good?",
                           .detail = "The scene takes about three minutes.",
                           .buttons = {"Send Momo away for good", "Not now"},
                           .destructive = true,
                           .returnPresses = false};
    ASSERT_NE(asking.ask(farewell), nullptr);
    asking.screen.keep("question-farewell-dark");
    asking.keyLast(Qt::Key_Return);
    EXPECT_TRUE(asking.answers.empty());
    asking.keyLast(Qt::Key_Escape);
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0].button, 1);
}

TEST(QuestionView, ASecondQuestionOrAClosedWindowAnswersAsClosed) {
    Asking asking;
    asking.ask(sitUp());
    asking.ask(sitUp());
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0].button, std::nullopt);
    ASSERT_NE(asking.screen.window, nullptr);
    asking.screen.window->close();
    asking.forgetClosed(asking.screen.window);
    ASSERT_EQ(asking.answers.size(), 2u);
    EXPECT_EQ(asking.answers[1].button, std::nullopt);
}

TEST(QuestionView, ALineToTypeHasTheKeysAndComesBackCutToItsLength) {
    Asking asking;
    const app::Question note{.message = "What should Momo hold?",
                             .detail = "A short note, up to 200 characters.",
                             .buttons = {"Hold it", "Cancel"},
                             .field = app::QuestionField{.placeholder = "Call the dentist", .graphemes = 7}};
    ASSERT_NE(asking.ask(note), nullptr);
    asking.screen.keep("question-note");
    for (const char key : std::string_view("feed")) QTest::keyClick(asking.screen.window, key);
    asking.keyLast(Qt::Key_Return);
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0], (app::QuestionAnswer{.button = 0, .text = "feed"}));

    ASSERT_NE(asking.ask(note), nullptr);
    QQuickItem* field = asking.screen.find("field");
    ASSERT_NE(field, nullptr);
    field->setProperty("text", QString::fromUtf8("Cafe\u0301s 👩‍👩‍👧 ok")); // an accent and a family count once each
    ASSERT_TRUE(asking.clickLast("button-0"));
    ASSERT_EQ(asking.answers.size(), 2u);
    EXPECT_EQ(asking.answers[1].text, "Cafe\u0301s 👩‍👩‍👧");

    ASSERT_NE(asking.ask(note), nullptr);
    for (const char key : std::string_view("no")) QTest::keyClick(asking.screen.window, key);
    asking.keyLast(Qt::Key_Escape);
    ASSERT_EQ(asking.answers.size(), 3u);
    EXPECT_EQ(asking.answers[2].button, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
