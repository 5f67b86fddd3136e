/*
 * Types into the real password window and checks its wording and the answers it hands back.
 * `Prompting` owns the panel and the prompt, opens a window with `ask`, and collects the replies
 * in `answers` in the order they arrive. Keys that may close the window go through `last`, which
 * forgets the window once it has gone. The tests cover a new password entered twice, single
 * entries, and the ways a prompt can end without a password.
 */
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/settings/PasswordPrompt.hpp"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Prompt = app::BackupPasswordPrompt;

// The real password window over the panel's theme, its answers noted (none: cancelled).
struct Prompting {
    explicit Prompting(render::AppearanceChoice look = render::AppearanceChoice::light) : screen(look) {}
    test::PanelOnScreen screen;
    // Must stay below `screen`: members are initialised in the order they are declared, and the
    // prompt is built from the screen's router.
    PasswordPrompt prompt{screen.router};
    std::vector<std::optional<std::string>> answers;

    QQuickWindow* ask(const Prompt& mode) {
        prompt.ask(mode, [this](std::optional<std::string> typed) { answers.push_back(std::move(typed)); });
        // The window is looked up anew after each ask, since a further ask may have replaced the
        // earlier one. It is null if none opened, which callers check before typing.
        screen.window = screen.router.window(std::string(PasswordPrompt::window));
        if (screen.window) screen.settle();
        return screen.window;
    }
    void type(std::string_view text) {
        for (const char key : text) QTest::keyClick(screen.window, key);
    }
    // A key or press that may close the window: nothing is drawn after it.
    void last(const std::function<void()>& act) {
        // A `QPointer` turns null when the window is deleted, where a plain pointer would dangle
        // in the check below.
        QPointer<QQuickWindow> window = screen.window;
        act();
        // Objects released with `deleteLater` go only when their deferred delete event is handled,
        // so it is delivered here at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window || !window->isVisible()) screen.window = nullptr;
    }
    // The marker keeps a missing item apart from one whose text is empty.
    QString shown(const QString& name) const {
        QQuickItem* item = screen.find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
};

TEST(PasswordPrompt, ANewPasswordIsTypedTwiceAndComesBackJoined) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        Prompting p(look);
        ASSERT_NE(p.ask({Prompt::Set{"The two passwords weren't the same."}}), nullptr);
        EXPECT_TRUE(p.shown("detail").startsWith("The two passwords weren't the same.\n\n")) << "the reason on top";
        p.type("hunter22");
        QTest::keyClick(p.screen.window, Qt::Key_Tab);
        // The second entry differs on purpose. The window still closes and returns both, so
        // comparing them is left to whoever asked.
        p.type("hunter23");
        p.screen.settle();
        p.screen.keep(look == render::AppearanceChoice::light ? "password-new" : "password-new-dark");
        EXPECT_EQ(p.shown("message"), "Protect backups with a password");
        p.last([&] { QTest::keyClick(p.screen.window, Qt::Key_Return); });
        ASSERT_EQ(p.answers.size(), 1u);
        // Adding the NUL as a character keeps it inside the string: 8 + 1 + 8 = 17 characters.
        // Written as one literal, the text would end at the NUL.
        EXPECT_EQ(p.answers[0], std::string("hunter22") + '\0' + "hunter23");
        EXPECT_EQ(p.screen.window, nullptr) << "the window goes with the answer";
    }
}

// A true flag in `Unlock` or `Reenter` marks a repeated attempt and puts the refusal and a blank
// line above the usual detail.
TEST(PasswordPrompt, EachModeSaysWhatItAsksAndTheFieldsItShows) {
    struct Case {
        const char* what;
        Prompt mode;
        const char* message;
        const char* detail;
        bool twice;
    };
    for (const auto& [what, mode, message, detail, twice] : std::vector<Case>{
             {"unlock", {Prompt::Unlock{"8 Jan 2024, 12:00", false}}, "Enter the backup password", "8 Jan 2024, 12:00", false},
             {"unlock again",
              {Prompt::Unlock{"export.kobbleexport", true}},
              "Enter the backup password",
              "That password doesn't open it. Try again.\n\nexport.kobbleexport",
              false},
             {"enter again",
              {Prompt::Reenter{true}},
              "Enter your backup password again",
              "That password doesn't open your latest protected backup. Try again.\n\nThis computer has forgotten it, so "
              "protected backups are paused until you enter it.",
              false},
         }) {
        Prompting p;
        ASSERT_NE(p.ask(mode), nullptr) << what;
        EXPECT_EQ(p.shown("message"), message) << what;
        EXPECT_EQ(p.shown("detail"), detail) << what;
        const QQuickItem* second = p.screen.find("second");
        // The second field may be absent or merely hidden; either counts as not asking twice.
        EXPECT_EQ(second && second->isVisible(), twice) << what;
        // `what` is a plain C string, so it is wrapped to compare the text and not the pointers.
        if (std::string_view(what) == "enter again") p.screen.keep("password-reenter");
        p.type("typed");
        p.last([&] { QTest::keyClick(p.screen.window, Qt::Key_Return); });
        ASSERT_EQ(p.answers.size(), 1u) << what;
        EXPECT_EQ(p.answers[0], "typed") << what << ": one entry, no NUL";
    }
}

TEST(PasswordPrompt, CancellingGivesNothingWhateverWasTyped) {
    Prompting p;
    p.ask({Prompt::Unlock{"backup", false}});
    p.type("secret!!");
    p.last([&] { QTest::keyClick(p.screen.window, Qt::Key_Escape); });
    ASSERT_EQ(p.answers.size(), 1u);
    EXPECT_EQ(p.answers[0], std::nullopt);

    // A second ask answers the first as cancelled; so does closing its window.
    p.ask({Prompt::Reenter{false}});
    // The window from the first ask is still open. Its callback must get `nullopt` now, taking the
    // answers from one to two before the new window has been answered.
    p.ask({Prompt::Reenter{false}});
    ASSERT_EQ(p.answers.size(), 2u);
    EXPECT_EQ(p.answers[1], std::nullopt);
    ASSERT_NE(p.screen.window, nullptr);
    // Closing the window itself, without Escape, must also answer, which brings the third
    // `nullopt`.
    p.last([&] { p.screen.window->close(); });
    ASSERT_EQ(p.answers.size(), 3u);
    EXPECT_EQ(p.answers[2], std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
