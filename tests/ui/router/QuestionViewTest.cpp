/*
 * Puts questions to the user through the real window, presses, types and picks in it, and compares
 * the QuestionAnswer that comes back. Asking holds the screen and collects the answers: ask opens
 * a question with a callback that appends to the list, and a test reads the list's size after a
 * step to see that exactly one more answer came. Presses that may close the window go through
 * clickLast and keyLast, which forget the window once it is gone; the others go straight to the
 * screen. Two tests leave the window out and call QuestionBox::answer themselves, to pass values
 * outside the lists and the day.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/questions/QuestionBox.hpp"
#include "app/services/shell/WindowRequests.hpp"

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
    // Grows over all the questions of one test, so the answer to the second question is at index
    // 1.
    std::vector<app::QuestionAnswer> answers;

    // Returns the open window, or null when the router has none. A later call in the same test
    // points screen.window at the new question.
    QQuickWindow* ask(app::Question question) {
        // The callback keeps a pointer to this Asking, which therefore must not be moved or copied
        // while a question is open.
        screen.routed.door.open(app::
        windows::Question{
            std::move(question), [this](app::QuestionAnswer answer) { answers.push_back(answer); } });
        screen.window = screen.router.window("question");
        if (screen.window) screen.settle();
        return screen.window;
    }
    // A press that may close the window: nothing is drawn after it.
    bool clickLast(const QString& name) {
        // False means that there was no such item to press; true says that the press was sent, not
        // that the window closed.
        QQuickItem* item = screen.find(name);
        if (!item) return false;
        // The middle of the item in its own coordinates, mapped to the scene, because the click is
        // sent to the window and not to the item.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The press may destroy the window. A QPointer turns null when that happens, where a plain
        // pointer would be left dangling.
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
        // A window given up with deleteLater is not gone yet when the press returns. Sending the
        // pending deletions now lets the test below see the result at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Hidden counts as closed too. A window still open is kept, which is why keyLast can also
        // send keys that are expected to do nothing.
        if (!window || !window->isVisible()) screen.window = nullptr;
    }
};

// Has a choice and a checkbox but no list, time or field, so an answer to it has nothing to say
// about those. The choice at index 1, "1 hour", is set from the start.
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
    // The checkbox leaves the window open, so a plain click will do; the button ends the question
    // and needs clickLast. The choice is not touched, and the 1 in the answer comes from the
    // question itself.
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
    // Return is pressed with the window expected to stay, and the Escape after it needs that same
    // window.
    asking.keyLast(Qt::Key_Return);
    EXPECT_TRUE(asking.answers.empty());
    asking.keyLast(Qt::Key_Escape);
    ASSERT_EQ(asking.answers.size(), 1u);
    // Escape comes back as button 1, "Not now", just as if it had been pressed.
    EXPECT_EQ(asking.answers[0].button, 1);
}

TEST(QuestionView, ASecondQuestionOrAClosedWindowAnswersAsClosed) {
    Asking asking;
    asking.ask(sitUp());
    // The first question is still open. It is answered without a button as the second takes over,
    // so its callback is not left waiting.
    asking.ask(sitUp());
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0].button, std::nullopt);
    ASSERT_NE(asking.screen.window, nullptr);
    asking.screen.window->close();
    asking.forgetClosed(asking.screen.window);
    ASSERT_EQ(asking.answers.size(), 2u);
    // Closing the window gives no button at all, which a caller can tell from Cancel, button 1.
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
    // Nothing is clicked first: the field has to take the keys as soon as the window opens, and
    // Return then presses the first button.
    for (const char key : std::string_view("feed")) QTest::keyClick(asking.screen.window, key);
    asking.keyLast(Qt::Key_Return);
    ASSERT_EQ(asking.answers.size(), 1u);
    EXPECT_EQ(asking.answers[0], (app::QuestionAnswer{.button = 0, .text = "feed"}));

    ASSERT_NE(asking.ask(note), nullptr);
    QQuickItem* field = asking.screen.find("field");
    ASSERT_NE(field, nullptr);
    // The limit is 7: C, a, f, é, s, the space and the family make seven, so " ok" is cut off.
    // Counting code points would cut earlier, inside the family. The text is set as a property,
    // which gets round the typing.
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

app::Question bringBack() {
    return {.message = "When should Miso bring it back?",
            .detail = "Miso keeps holding it and finds you then. Nothing is moved or changed.",
            .buttons = {"Bring it back", "Cancel"},
            .choices = {"In an hour", "In 3 hours", "Tomorrow morning", "When I open an app…", "At a time…"},
            .list = app::QuestionList{.forChoice = 3, .options = {"Terminal", "Firefox", "Files"}},
            .time = app::QuestionTime{.forChoice = 4, .hour = 15, .minute = 42}};
}

// Opens the menu named `menu` and picks its row `row`.
bool pick(Asking& asking, const QString& menu, int row) {
    // Both menus have a menuButton, so the search for it is kept inside the named menu; the row is
    // then looked for in the window at large. The first step that fails ends the chain with false.
    QQuickItem* list = asking.screen.find(menu);
    return list && asking.screen.click("menuButton", Qt::LeftButton, list) &&
           asking.screen.click("menuItem-" + QString::number(row));
}

TEST(QuestionView, AChoiceShowsItsOwnListOrTimeOfDayAndWhatWasSetComesBack) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        const std::string suffix = look == render::AppearanceChoice::dark ? "-dark" : "";
        Asking asking(look);
        ASSERT_NE(asking.ask(bringBack()), nullptr);
        asking.screen.keep("question-bring-back" + suffix);
        EXPECT_EQ(asking.screen.find("list"), nullptr) << "a ready-made time needs nothing more";
        EXPECT_EQ(asking.screen.find("time"), nullptr);

        // Choice 3 brings the list and leaves the time of day hidden.
        ASSERT_TRUE(pick(asking, "choices", 3));
        ASSERT_NE(asking.screen.find("list"), nullptr);
        EXPECT_EQ(asking.screen.find("time"), nullptr);
        ASSERT_TRUE(pick(asking, "list", 1));
        asking.screen.keep("question-bring-back-app" + suffix);
        ASSERT_TRUE(asking.clickLast("button-0"));
        ASSERT_EQ(asking.answers.size(), 1u);
        // The time of day was never on show, and still the answer carries the question's own
        // 15:42. The caller has to go by the choice to know which part counts.
        EXPECT_EQ(asking.answers[0], (app::QuestionAnswer{.button = 0, .choice = 3, .listed = 1, .hour = 15, .minute = 42}));

        ASSERT_NE(asking.ask(bringBack()), nullptr);
        ASSERT_TRUE(pick(asking, "choices", 4));
        EXPECT_EQ(asking.screen.find("list"), nullptr);
        ASSERT_NE(asking.screen.find("time"), nullptr);
        // The hour typed over, the minute stepped with the arrow key and then the button, by five.
        // English writes a 12-hour clock: 7 typed over 3:42 PM stays in the afternoon.
        ASSERT_TRUE(asking.screen.click("hourInput"));
        QTest::keyClick(asking.screen.window, '7');
        ASSERT_TRUE(asking.screen.click("minuteInput"));
        QTest::keyClick(asking.screen.window, Qt::Key_Up);
        ASSERT_TRUE(asking.screen.click("later"));
        asking.screen.keep("question-bring-back-time" + suffix);
        ASSERT_TRUE(asking.clickLast("button-0"));
        ASSERT_EQ(asking.answers.size(), 2u);
        // Typing 7 in the afternoon makes 12 + 7 = 19, and the minute goes from 42 to 43 with the
        // arrow and to 48 with the button.
        EXPECT_EQ(asking.answers[1], (app::QuestionAnswer{.button = 0, .choice = 4, .hour = 19, .minute = 48}));
    }
}

// "Another app…" under the running apps opens the longer list where the list stands: the app picked
// there stands at the top, chosen, a second pick takes its place, and leaving the longer list
// without a pick goes back to the top row.
TEST(QuestionView, AnotherAppOpensTheLongerListAndItsPickStandsAtTheTop) {
    app::Question question = bringBack();
    // Terminal stands in both lists on purpose: at 0 among the running apps and at 2 in the longer
    // one.
    question.list = app::QuestionList{.forChoice = 3,
                                      .options = {"Terminal"},
                                      .more = app::QuestionMore{.label = "Another app…", .options = {"Files", "Maps", "Terminal"}}};
    Asking asking;
    // Reads what the list's button says. A list that isn't there gives "(hidden)", so a comparison
    // fails with readable text instead of on a null pointer.
    const auto shown = [&asking] {
        QQuickItem* list = asking.screen.find("list");
        QQuickItem* pill = list ? asking.screen.find("menuButton", list) : nullptr;
        return pill ? pill->property("text").toString() : QString("(hidden)");
    };
    ASSERT_NE(asking.ask(question), nullptr);
    ASSERT_TRUE(pick(asking, "choices", 3));
    EXPECT_EQ(shown(), "Terminal") << "the first running app to begin with";
    // Row -2 is the "Another app…" row. It isn't an option of the list, so it has a number no
    // option can have.
    ASSERT_TRUE(pick(asking, "list", -2));
    asking.screen.settle();
    asking.screen.keep("question-another-app");
    ASSERT_TRUE(asking.screen.click("menuItem-1"));
    asking.screen.settle();
    EXPECT_EQ(shown(), "Maps");
    ASSERT_TRUE(pick(asking, "list", -2));
    asking.screen.settle();
    ASSERT_TRUE(asking.screen.click("menuItem-0"));
    asking.screen.settle();
    EXPECT_EQ(shown(), "Files");
    QQuickItem* list = asking.screen.find("list");
    ASSERT_NE(list, nullptr);
    // Files, Terminal and "Another app…". Had Maps stayed after the second pick, there would be
    // four.
    EXPECT_EQ(list->property("options").toList().size(), 3) << "one picked row, the running app and Another app…";
    ASSERT_TRUE(asking.clickLast("button-0"));
    ASSERT_EQ(asking.answers.size(), 1u);
    // The position in the longer list, where Files is 0, and not the row it now takes at the top.
    EXPECT_EQ(asking.answers[0].further, 0);
    EXPECT_EQ(asking.answers[0].choice, 3);

    ASSERT_NE(asking.ask(question), nullptr);
    ASSERT_TRUE(pick(asking, "choices", 3));
    ASSERT_TRUE(pick(asking, "list", -2));
    asking.screen.settle();
    // Sent through the screen and not keyLast, because the window should outlive this Escape.
    asking.screen.key(Qt::Key_Escape);
    asking.screen.settle();
    ASSERT_NE(asking.screen.window, nullptr) << "Escape closes the longer list alone";
    EXPECT_EQ(shown(), "Terminal");
    ASSERT_TRUE(asking.clickLast("button-0"));
    ASSERT_EQ(asking.answers.size(), 2u);
    EXPECT_EQ(asking.answers[1].further, std::nullopt);
    EXPECT_EQ(asking.answers[1].listed, 0);

    // Below the picked row the running app is still itself.
    ASSERT_NE(asking.ask(question), nullptr);
    ASSERT_TRUE(pick(asking, "choices", 3));
    ASSERT_TRUE(pick(asking, "list", -2));
    asking.screen.settle();
    ASSERT_TRUE(asking.screen.click("menuItem-2"));
    asking.screen.settle();
    EXPECT_EQ(shown(), "Terminal") << "the Terminal of the longer list";
    // Rows are numbered by the app's place among the running ones, not by where they stand:
    // Terminal is still 0 with the picked row above it. Choosing it drops the earlier pick, so
    // further is empty.
    ASSERT_TRUE(pick(asking, "list", 0));
    ASSERT_TRUE(asking.clickLast("button-0"));
    ASSERT_EQ(asking.answers.size(), 3u);
    EXPECT_EQ(asking.answers[2].further, std::nullopt);
    EXPECT_EQ(asking.answers[2].listed, 0);
}

// The window is as tall as what the question shows, so its parts follow one another with no hole
// between: the longer text, the choice (and the time of day once a choice asks for one), the
// buttons at the foot. A longer text than the window holds scrolls in the tallest window.
TEST(QuestionView, TheWindowIsAsTallAsItsQuestionUpToABound) {
    Asking asking;
    // Measured in the scene, so that items with different parents can be compared.
    const auto rect = [&](const char* name) {
        const QQuickItem* item = asking.screen.find(name);
        return item ? item->mapRectToScene(QRectF(QPointF(), item->size())) : QRectF();
    };
    // The lower part may neither overlap the upper one, a negative gap, nor stand more than `most`
    // below it. The result carries both names and the gap for the failure text.
    const auto follows = [&](const char* upper, const char* lower, double most) {
        const double gap = rect(lower).top() - rect(upper).bottom();
        return ::testing::AssertionResult(gap >= 0 && gap <= most) << lower << " " << gap << " below " << upper;
    };
    const auto footed = [&] {
        const double below = asking.screen.window->height() - rect("button-0").bottom();
        return ::testing::AssertionResult(below >= 0 && below <= 24) << below << " below the buttons";
    };
    ASSERT_NE(asking.ask(bringBack()), nullptr);
    EXPECT_TRUE(follows("detail", "choices", 16));
    EXPECT_TRUE(follows("choices", "button-0", 24));
    EXPECT_TRUE(footed());
    // Kept before the time of day is shown, to compare the grown window with.
    const int shortest = asking.screen.window->height();

    ASSERT_TRUE(pick(asking, "choices", 4));
    asking.screen.settle(); // the window's new height reaches its view
    EXPECT_TRUE(follows("choices", "time", 16));
    EXPECT_TRUE(follows("time", "button-0", 24));
    EXPECT_TRUE(footed());
    EXPECT_GT(asking.screen.window->height(), shortest) << "grown for the time of day";
    // Ends this question, so the long one below starts with a window of its own.
    ASSERT_TRUE(asking.clickLast("button-1"));

    app::Question wordy = bringBack();
    // Adds about 1,680 characters, far more than the window can grow for. It stops at 380 and
    // keeps its choices and buttons in place at the foot.
    for (int i = 0; i < 40; ++i) wordy.detail += " Miso keeps holding it and finds you then.";
    ASSERT_NE(asking.ask(wordy), nullptr);
    EXPECT_EQ(asking.screen.window->height(), 380);
    EXPECT_TRUE(footed());
    EXPECT_TRUE(follows("choices", "button-0", 24));
    EXPECT_TRUE(asking.clickLast("button-1"));
}

// A pick of the longer list comes back only when the list has one there.
TEST(QuestionView, APickOutsideTheLongerListIsNone) {
    const app::Question plain = bringBack();
    app::Question withMore = bringBack();
    withMore.list->more = app::QuestionMore{.label = "Another app…", .options = {"Files", "Maps"}};
    // The question is held by reference, so both questions have to outlive the table. Two options
    // make 0 and 1 valid; 2 and -1 lie outside, and the plain question has no longer list for even
    // 0 to point into.
    const struct {
        const app::Question& question;
        int further;
        std::optional<int> expected;
    } cases[] = {{withMore, 1, 1}, {withMore, 2, std::nullopt}, {withMore, -1, std::nullopt}, {plain, 0, std::nullopt}};
    for (const auto& c : cases) {
        std::optional<app::QuestionAnswer> got;
        QuestionBox box(c.question, [&](app::QuestionAnswer a) { got = a; });
        box.answer(0, 3, false, {}, 0, 0, 0, c.further);
        // The callback has to have run by the time answer returns, otherwise there is nothing to
        // compare.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->further, c.expected) << c.further;
    }
}

TEST(QuestionView, AnAnswerOutsideTheListsAndTheDayIsKeptWithinThem) {
    struct Case {
        int listed, hour, minute;
        app::QuestionAnswer expected;
    };
    // The two kinds of wrong value are treated differently. An hour or minute goes to the nearest
    // end, so 24:60 becomes 23:59 and -5 becomes 0. A list index goes back to the first option:
    // with three options, 3 becomes 0 and not 2.
    const Case cases[] = {
        {2, 23, 59, {.button = 0, .choice = 3, .listed = 2, .hour = 23, .minute = 59}},
        {3, 24, 60, {.button = 0, .choice = 3, .listed = 0, .hour = 23, .minute = 59}},
        {-1, -5, -1, {.button = 0, .choice = 3, .listed = 0, .hour = 0, .minute = 0}},
    };
    for (const Case& c : cases) {
        std::optional<app::QuestionAnswer> got;
        QuestionBox box(bringBack(), [&](app::QuestionAnswer a) { got = a; });
        box.answer(0, 3, false, {}, c.listed, c.hour, c.minute);
        EXPECT_EQ(got, c.expected) << c.listed << " " << c.hour << ":" << c.minute;
    }
    std::optional<app::QuestionAnswer> plain;
    QuestionBox box(sitUp(), [&](app::QuestionAnswer a) { plain = a; });
    // An index and a time are passed although the question has neither a list nor a time, and they
    // must not reach the answer.
    box.answer(0, 1, false, {}, 2, 9, 30);
    EXPECT_EQ(plain, (app::QuestionAnswer{.button = 0, .choice = 1})) << "a question without them answers none";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
