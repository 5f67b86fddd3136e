/*
 * Checks the two small windows for tomorrow's tasks and for quick input in layers: first the
 * cleaning of the typed list, then the model on fake doors, and last the windows themselves under
 * key presses and clicks. Desk gathers what the models store, ask of the helpers and close;
 * SmallWindow puts a Desk behind a router and runs once for each screen look. A window test opens
 * its window through the router's door, takes hold of it with show, types into it and then reads
 * the Desk's records.
 */
#include "app/settings/TomorrowTop3.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/Helpers.hpp"
#include "ui/fixtures/FakeLeaving.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/codec/Codec.hpp"
#include "core/text/Graphemes.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/leaving/LeavingViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Items = std::vector<std::string>;

// Trimming comes before the empty entries are dropped, so "\t" disappears, while "\n" stays
// because a line break is not among the trimmed characters.
TEST(TomorrowTop3, TheTypedListIsTrimmedOfSpacesAndTabsAndLosesItsEmptyEntries) {
    const struct {
        Items typed;
        Items stored;
    } rows[] = {
        {{"  Write essay  ", "", "Call"}, {"Write essay", "Call"}},
        {{"   ", "\t", ""}, {}},
        {{"\tRead\t", " a b ", "c"}, {"Read", "a b", "c"}},
        {{"Line\n", "\n", " x"}, {"Line\n", "\n", "x"}},
    };
    // The message reads typed[0], so a row needs at least one typed entry.
    for (const auto& row : rows) EXPECT_EQ(app::cleanedTopThree(row.typed), row.stored) << row.typed[0];
}

TEST(TomorrowTop3, LongItemsAreCutByWholeCharactersTypedAndRead) {
    std::string family;
    // One family is three emoji tied by two joiners: a single grapheme of 18 bytes (3 x 4 + 2 x
    // 3), which a cut by bytes or code points could split. The 250 repeats have to exceed
    // topThreeItemLimit, or nothing would be cut.
    for (int n = 0; n < 250; ++n) family += "\U0001F469\u200D\U0001F469\u200D\U0001F467";
    const std::string accents = [] {
        std::string text;
        for (int n = 0; n < 300; ++n) text += "e\u0301";
        return text;
    }();
    const Items cleaned = app::cleanedTopThree({family, accents, "Call"});
    ASSERT_EQ(cleaned.size(), 3u);
    EXPECT_EQ(cleaned[0], core::firstGraphemes(family, app::topThreeItemLimit));
    EXPECT_EQ(core::graphemeCount(cleaned[0]), app::topThreeItemLimit);
    // The letter and its combining accent take 1 + 2 = 3 bytes, so the size comes out exact when
    // whole pairs are kept up to the limit.
    EXPECT_EQ(cleaned[1].size(), app::topThreeItemLimit * std::string("e\u0301").size()) << "no accent is cut from its letter";
    EXPECT_EQ(cleaned[2], "Call");

    // Decoding cuts long items as cleaning does, so a stored list with longer items is shortened
    // when it is read. The text can go into the JSON as it is, since it holds no quote, backslash
    // or control character.
    const auto read = core::decodeText<app::AppSettings>(R"({"tomorrowTop3": [")" + family + R"(", "Call"]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tomorrowTop3, (Items{core::firstGraphemes(family, app::topThreeItemLimit), "Call"}));
}

// What the windows asked of the model, on the fake doors.
struct Desk {
    // The lists the helpers were told of and the focus runs asked of them, by task.
    struct NotedHelpers final : app::Helpers {
        // Each call adds a whole list, so an empty list counts as a call and can be told from no
        // call at all.
        std::vector<Items> told;
        std::vector<std::string> focus;
        void setTomorrowTop3(Items items) override { told.push_back(std::move(items)); }
        void startFocus(const std::string& task, int) override { focus.push_back(task); }
    };

    // Members are built in this order: doors and noted must stay above the references and models
    // that bind to them.
    app::test::FakeDoors doors;
    app::AppSettings& settings = doors.settings;
    NotedHelpers noted;
    std::vector<Items>& helpers = noted.told;
    std::vector<std::string>& focus = noted.focus;
    std::vector<std::string> closed;
    TopThreeModel topThree{doors.doors(), noted};
    QuickInputModel quickInput{doors.doors(), noted};

    Desk() {
        // The callback keeps this, so a Desk has to stay where it was built. The id arrives as a
        // view and is copied into a string of its own.
        doors.windows.onClose([this](std::string_view id) { closed.emplace_back(id); });
    }
};

TEST(TopThreeModel, TheFieldsShowTheFirstThreeStoredAndSavingStoresBothPlacesThenCloses) {
    Desk d;
    const struct {
        Items stored;
        QStringList fields;
    } loads[] = {{{}, {"", "", ""}}, {{"Run"}, {"Run", "", ""}}, {{"a", "b", "c", "d"}, {"a", "b", "c"}}};
    for (const auto& row : loads) {
        d.settings.tomorrowTop3 = row.stored;
        EXPECT_EQ(d.topThree.load(), row.fields) << row.stored.size();
    }
    // The loop's last row left a, b, c, d stored. load hands over three fields, so storing them
    // back unedited writes a, b, c.
    d.topThree.save(d.topThree.load());
    EXPECT_EQ(d.settings.tomorrowTop3, (Items{"a", "b", "c"})) << "a fourth item is not kept by a save";
    d.topThree.save({"", " ", ""});
    EXPECT_EQ(d.settings.tomorrowTop3, Items{}) << "all empty clears the list";
    // The four loads add nothing to this count; it comes from the two saves.
    EXPECT_EQ(d.doors.settingsStored, 2);
    EXPECT_EQ(d.helpers, (std::vector<Items>{Items{"a", "b", "c"}, Items{}}));
    EXPECT_EQ(d.closed, (std::vector<std::string>{"top3", "top3"}));
}

struct SmallWindow : ::testing::TestWithParam<test::ScreenLook> {
    Desk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    // Separate from d.doors: the letter and the postcards use these, so nothing they do can change
    // the counts read from d.
    app::test::FakeDoors doors;
    test::FakeLeaving letterSurroundings;
    LetterModel letter{doors.doors(), letterSurroundings};
    test::FakeLeaving remindersAround;
    ReminderModel reminders{remindersAround.household, remindersAround};
    PostcardModel postcards{doors.doors().household};
    SmallWindow() { LeavingViews::registerWith(screen.router, {letter, d.topThree, d.quickInput, reminders, postcards}, {}, {}); }
    // The windows go while the models behind them still exist, since members are destroyed after
    // this body. Sending DeferredDelete carries out pending deleteLater calls now instead of
    // leaving them to an event loop.
    ~SmallWindow() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window found becomes screen.window, where type sends its keys. Null means the router has
    // no window by that id, so callers assert on the result.
    QQuickWindow* show(const std::string& id) {
        screen.window = screen.router.window(id);
        if (screen.window) screen.settle();
        return screen.window;
    }
    // Characters go through toLatin1, so the text must stay within Latin-1. A missing field ends
    // this helper, not the calling test.
    void type(const char* field, const QString& text) {
        QQuickItem* input = screen.find(QString(field) + "Input");
        ASSERT_NE(input, nullptr) << field;
        input->forceActiveFocus();
        for (const QChar c : text) QTest::keyClick(screen.window, c.toLatin1());
        screen.settle();
    }
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
};

TEST_P(SmallWindow, TopThreeStoresWhatWasTypedCleaned) {
    d.settings.tomorrowTop3 = {"Old"};
    screen.router.door().open(app::windows::Top3{});
    ASSERT_TRUE(show("top3"));
    QQuickItem* first = screen.find("item0Input");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("text").toString(), "Old");
    // Emptied first, so the typed text can't mix with the stored "Old".
    first->setProperty("text", "");
    type("item0", "  Write essay  ");
    // item1 stays blank: the three fields hold "  Write essay  ", "" and "Call", and the save
    // closes the gap to two items.
    type("item2", "Call");
    screen.key(Qt::Key_Return);
    EXPECT_EQ(d.doors.settingsStored, 0) << "Return only ends the field's editing";
    screen.keep(name("top-three"));
    ASSERT_TRUE(screen.click("save"));
    EXPECT_EQ(d.doors.settingsStored, 1);
    EXPECT_EQ(d.settings.tomorrowTop3, (Items{"Write essay", "Call"}));
    EXPECT_EQ(d.helpers, (std::vector<Items>{Items{"Write essay", "Call"}}));
    EXPECT_EQ(d.closed, std::vector<std::string>{"top3"});
}

TEST_P(SmallWindow, ReturnInTheQuickInputStartsOneFocusAsStartDoes) {
    screen.router.door().open(app::windows::QuickInput{"focus"});
    ASSERT_TRUE(show("quick"));
    type("task", "  Write the essay ");
    screen.keep(name("quick-input"));
    // Return and the keypad's Enter are different keys in Qt. The first starts the focus and
    // closes; the second must not add another run.
    screen.key(Qt::Key_Return);
    screen.key(Qt::Key_Enter);
    EXPECT_EQ(d.focus, std::vector<std::string>{"  Write the essay "}) << "as typed, and once";
    EXPECT_EQ(d.closed, std::vector<std::string>{"quick"});

    // Clears away the answered window, its deferred deletion included, so the next open and click
    // work on a new one.
    screen.router.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen.router.door().open(app::windows::QuickInput{"focus"});
    ASSERT_TRUE(show("quick"));
    ASSERT_TRUE(screen.click("start"));
    EXPECT_EQ(d.focus.back(), "") << "the helpers name an empty task";
    EXPECT_EQ(d.focus.size(), 2u);
}

// The look's name becomes the end of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Looks, SmallWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
