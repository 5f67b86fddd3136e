/*
 * Drives the editor of list options, first through the model in w.lists and then with real keys in
 * a helper's options window. An accepted edit rewrites the option's text in w.prefs, while a
 * refused one leaves it alone, and the outcome to show comes back in a notice map. That same map
 * is what undo takes, and undo checks it against the list as it stands at that moment. The Lists
 * fixture puts in a simple reader for sites and feeds, so those tests depend on its rules for what
 * an address is. The test on screen runs once for each look.
 */
#include "helpers/lists/ListReaders.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "content/fixtures/ShippedLanguage.hpp"
#include "ui/helpers/HelperViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

// Sites read as the site checks would: any https address, or a host and port.
helpers::LineReading site(std::string_view line, core::Date, const core::Calendar&) {
    const auto equals = line.find('=');
    const std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
    if (!value.starts_with("https://") && value.find(':') == std::string_view::npos) return helpers::ListProblemKind::notAnAddress;
    // The id is the address alone, without the name, which is why the tests remove an entry and
    // look for its highlight by address.
    helpers::ReadLine read{.id = std::string(value), .value = std::string(value)};
    if (equals != std::string_view::npos) read.name = std::string(line.substr(0, equals));
    return read;
}

struct Lists : ::testing::Test {
    HelperWorld w;
    Lists() {
        // Sites and feeds share one reader, and it is in place before a test touches a list.
        w.readers.sites = &site;
        w.readers.feeds = &site;
    }
    // Writes the text straight into the settings, past the list model. It sets up a list, and it
    // can also play a change made elsewhere while an editor still holds an older notice.
    void store(const char* helper, const char* option, const char* text) {
        w.prefs.update(helper, [&](auto& s) { s.options[option] = text; });
    }
    // at throws when the option has no entry, so this serves only where one must exist. The tests
    // for a dropped entry ask contains instead.
    std::string stored(const char* helper, const char* option) const { return w.prefs.setting(helper).options.at(option); }
    QVariantMap list(const char* helper, const char* option) const { return w.lists.list(helper, option); }
    // Returns a reference into the helper's own definition, so a test can change the default or
    // the format in place. The travel helper must have this option, as the iterator found is
    // dereferenced at once.
    content::HelperOptionDefinition& keywords() {
        return *std::ranges::find(w.helper("travel").options, "keywords", &content::HelperOptionDefinition::id);
    }
    // A missing key gives an invalid QVariant, which turns into an empty map, so a notice without
    // an outcome yields an empty title and the comparison simply fails.
    static QString title(const QVariant& notice) { return notice.toMap().value("outcome").toMap().value("title").toString(); }
    static QString detail(const QVariant& notice) { return notice.toMap().value("outcome").toMap().value("detail").toString(); }
};

TEST_F(Lists, WordsAreAddedInOrderAndASecondJamIsRefusedWhateverItsCase) {
    store("travel", "keywords", "tea, cake");
    EXPECT_TRUE(list("travel", "keywords").value("chips").toBool());
    EXPECT_EQ(list("travel", "keywords").value("rows").toList().size(), 2);
    const QVariantMap added = w.lists.add("travel", "keywords", {{"value", "jam"}});
    // The new word goes to the end, and the list is written back joined by a comma and a space.
    EXPECT_EQ(stored("travel", "keywords"), "tea, cake, jam");
    EXPECT_EQ(title(added), "Added jam");
    EXPECT_TRUE(added.value("added").toBool());

    const QVariantMap twice = w.lists.add("travel", "keywords", {{"value", "Jam"}});
    EXPECT_EQ(title(twice), "That's already in the list");
    EXPECT_EQ(twice.value("outcome").toMap().value("kind"), "failure");
    EXPECT_TRUE(twice.value("refocus").toBool()) << "the field takes the keys again";
    EXPECT_EQ(stored("travel", "keywords"), "tea, cake, jam") << "nothing stored";
}

// A list's editor is titled with its option's name in the reader's language.
TEST_F(Lists, TheListIsTitledInTheReadersLanguage) {
    // The title is worded at each call, so the list is asked for again after the language changes.
    // The map from the first call would keep its old words.
    EXPECT_EQ(list("travel", "keywords").value("title"), "Trip words");
    const content::test::ShippedLanguage german("de");
    EXPECT_EQ(list("travel", "keywords").value("title"), "Reise-Stichwörter");
}

// The weather helper's times are asked as times: the field says so, a time typed another way is
// kept as "07:30", and what is no time is refused saying how to write one.
TEST_F(Lists, TheWeatherTimesAreAskedAndKeptAsTimes) {
    store("weather", "at", "07:30, 16:30");
    const QVariantMap times = list("weather", "at");
    EXPECT_EQ(times.value("valuePlaceholder"), "A time, like 07:30");
    EXPECT_TRUE(times.value("chips").toBool());
    // The hour is padded before the time is stored, and the notice shows the padded form. The new
    // time goes to the end and is not sorted in, so 09:05 stands after 16:30.
    EXPECT_EQ(title(w.lists.add("weather", "at", {{"value", "9:05"}})), "Added 09:05");
    EXPECT_EQ(stored("weather", "at"), "07:30, 16:30, 09:05");
    const QVariantMap refused = w.lists.add("weather", "at", {{"value", "half past nine"}});
    EXPECT_EQ(title(refused), "That isn't a time");
    EXPECT_EQ(detail(refused), "Type it like 07:30, from 00:00 to 23:59.");
    EXPECT_EQ(stored("weather", "at"), "07:30, 16:30, 09:05");
}

TEST_F(Lists, EachProblemSaysWhatToDoInstead) {
    store("site", "urls", "");
    struct Case {
        const char* helper;
        const char* option;
        QVariantMap input;
        const char* title;
        const char* detail;
    };
    // 41 letters are one over the limit of 40, and a comma would split the phrase into two entries
    // when the text is read back. The third case has a readable address and fails by the slash in
    // its name. In the last one, a name made of line breaks counts as empty.
    for (const auto& [helper, option, input, said, explained] : std::initializer_list<Case>{
             {"travel", "keywords", {{"value", QString(41, 'a')}}, "One word or phrase at a time", "No commas, and up to 40 letters."},
             {"travel", "keywords", {{"value", "tea, jam"}}, "One word or phrase at a time", "No commas, and up to 40 letters."},
             {"site", "urls", {{"name", "a/b"}, {"value", "https://example.org"}}, "That name won't work",
              "Keep it under 40 letters, without =, : or / in it."},
             {"countdown", "items", {{"name", "\n\n"}, {"day", 1'760'000'000'000.0}}, "Nothing to add yet", "Fill in the box first."},
         }) {
        const QVariantMap refused = w.lists.add(helper, option, input);
        EXPECT_EQ(title(refused), said) << helper;
        EXPECT_EQ(detail(refused), explained) << helper;
    }
    EXPECT_FALSE(w.prefs.setting("countdown").options.contains("items")) << "a refusal stores nothing";
}

TEST_F(Lists, TwelveSitesUseTheTenPlacesAndTheLastTwoWait) {
    // The text holds one note and twelve addresses. Rows count from 0, so rows[9] is s10, the last
    // one within the limit, while rows[10] and rows[11] are s11 and s12, which wait.
    std::string lines = "# my servers";
    for (int n = 1; n <= 12; ++n) lines += "\nhttps://s" + std::to_string(n) + ".example.org";
    store("site", "urls", lines.c_str());
    const QVariantMap page = list("site", "urls");
    const QVariantList rows = page.value("rows").toList();
    ASSERT_EQ(rows.size(), 12) << "the note is not a row";
    EXPECT_EQ(rows[9].toMap().value("status"), "ok");
    EXPECT_EQ(rows[10].toMap().value("status"), "waiting");
    EXPECT_EQ(rows[11].toMap().value("statusText"), "Over the 10 this list takes, so this one waits.");
    EXPECT_EQ(rows[0].toMap().value("title"), "s1.example.org") << "a nameless address shows its host";
    const QVariantMap limit = page.value("limit").toMap();
    // Counts the entries in use and not all twelve rows, so it stops at the limit.
    EXPECT_EQ(limit.value("used").toInt(), 10);
    EXPECT_EQ(limit.value("reason"), "That's the most this list takes (10). Remove one to add another.");

    const QVariant removed = w.lists.remove("site", "urls", "https://s1.example.org");
    EXPECT_EQ(title(removed), "Removed s1.example.org");
    EXPECT_TRUE(stored("site", "urls").ends_with("\n# my servers")) << "notes are written back after the entries";
    // With s1 gone, s11 stands at index 9 and takes the place that came free.
    EXPECT_EQ(list("site", "urls").value("rows").toList()[9].toMap().value("status"), "ok") << "the eleventh moves up";
    // The notice of the removal tells undo which entry was taken out and where it stood, so it
    // returns to index 0 and not to the end.
    const QVariant back = w.lists.undo("site", "urls", removed.toMap());
    EXPECT_EQ(title(back), "Put s1.example.org back");
    EXPECT_EQ(back.toMap().value("highlight"), "https://s1.example.org");
    EXPECT_EQ(list("site", "urls").value("rows").toList()[0].toMap().value("id"), "https://s1.example.org") << "at its old place";
    // The same notice is handed in a second time. Undo looks for the entry in the list first, so
    // it cannot put the address in twice.
    EXPECT_FALSE(w.lists.undo("site", "urls", removed.toMap()).isValid()) << "it is back already: nothing to undo";
}

TEST_F(Lists, AnUndoWorksOnTheListAsItIsNow) {
    store("travel", "keywords", "tea");
    const QVariantMap added = w.lists.add("travel", "keywords", {{"value", "jam"}});
    // jam is now gone without an undo, so the notice from the add no longer fits the list. Undo
    // must see that, write nothing and return an invalid value.
    store("travel", "keywords", "tea"); // removed elsewhere
    EXPECT_FALSE(w.lists.undo("travel", "keywords", added).isValid());
    EXPECT_EQ(stored("travel", "keywords"), "tea");

    const QVariantMap again = w.lists.add("travel", "keywords", {{"value", "jam"}});
    EXPECT_EQ(title(w.lists.undo("travel", "keywords", again)), "Took that back");
    EXPECT_EQ(stored("travel", "keywords"), "tea");
}

TEST_F(Lists, AListBackAtItsDefaultLeavesNoEntrySoTheDefaultApplies) {
    // With nothing stored, the list starts as this default. The first add therefore has to write
    // the whole list, the two default words included, and not just the new one.
    keywords().defaultValue = content::JSONValue(std::string("tea, cake"));
    const auto options = [this] { return w.prefs.setting("travel").options; };
    const QVariantMap added = w.lists.add("travel", "keywords", {{"value", "jam"}});
    EXPECT_EQ(stored("travel", "keywords"), "tea, cake, jam");
    EXPECT_EQ(title(w.lists.undo("travel", "keywords", added)), "Took that back");
    // After the undo the text equals the default, so the entry is removed instead of being kept as
    // a copy of it.
    EXPECT_FALSE(options().contains("keywords")) << "the default list again";

    const QVariant removed = w.lists.remove("travel", "keywords", "cake");
    EXPECT_EQ(stored("travel", "keywords"), "tea");
    // The undo sets cake behind tea again, which is exactly the default, so the entry goes on this
    // path as well.
    ASSERT_TRUE(w.lists.undo("travel", "keywords", removed.toMap()).isValid());
    EXPECT_FALSE(options().contains("keywords"));

    store("site", "urls", "https://s1.example.org");
    ASSERT_TRUE(w.lists.remove("site", "urls", "https://s1.example.org").isValid());
    EXPECT_FALSE(w.prefs.setting("site").options.contains("urls")) << "an empty list where the default is empty";
}

TEST_F(Lists, AListOptionWithoutAKnownFormatIsAListOfWords) {
    store("travel", "keywords", "tea, cake");
    // An option without a format and one with an unknown format must both fall back to words, so
    // the two take the same checks.
    for (const std::optional<std::string>& format : {std::optional<std::string>(), std::optional<std::string>("recipes")}) {
        SCOPED_TRACE(format.value_or("(none)"));
        keywords().format = format;
        const QVariantMap page = list("travel", "keywords");
        EXPECT_EQ(page.value("format"), "words");
        EXPECT_EQ(page.value("rows").toList().size(), 2);
        EXPECT_EQ(title(w.lists.add("travel", "keywords", {{"value", "jam"}})), "Added jam");
        EXPECT_EQ(stored("travel", "keywords"), "tea, cake, jam");
        // Puts the starting text back for the next format. Otherwise the second pass would find
        // jam already in the list and its add would be refused.
        store("travel", "keywords", "tea, cake");
    }
}

TEST_F(Lists, RatesStartOnTheOtherSideOfTheLocalCurrencyAndFlightsOnlyGo) {
    EXPECT_EQ(w.lists.startingRates(), (QVariantMap{{"from", "EUR"}, {"to", "USD"}}));
    store("rates", "pairs", "");
    EXPECT_EQ(title(w.lists.add("rates", "pairs", {{"value", "EUR"}, {"other", "USD"}})), "Added EUR → USD");
    EXPECT_EQ(title(w.lists.add("rates", "pairs", {{"value", "EUR"}, {"other", "USD"}})), "That's already in the list");
    EXPECT_EQ(title(w.lists.add("rates", "pairs", {{"value", "EUR"}, {"other", "EUR"}})), "Pick two different currencies");

    const QVariantMap flights = list("flight", "flights");
    EXPECT_TRUE(flights.value("removeOnly").toBool());
    EXPECT_EQ(flights.value("emptyText"), "None.");
    // The empty map differs from a refusal: a refusal carries an outcome to show, while here there
    // is no notice at all.
    EXPECT_TRUE(w.lists.add("flight", "flights", {{"value", "KQ 101"}}).isEmpty()) << "flights are only removed here";
}

TEST_F(Lists, TheNotesSpeakOfWhatTheUsersOwnListHolds) {
    struct Case {
        const char* helper;
        // No value means that the helper has no entry of its own, which is a different case from
        // an entry whose text cannot be read.
        std::optional<const char*> stored;
        const char* note;
    };
    const char* feeds = "It reads each feed every half hour, straight from its site. The first time it only remembers what is already there.";
    const char* port = "A port check connects to that address, nothing more.";
    for (const auto& [helper, text, note] : std::initializer_list<Case>{
             {"follow", std::nullopt, ""},                                    // the default does not count
             {"follow", "not a feed\nnor this", ""},                         // nothing readable
             {"follow", "not a feed\nhttps://example.org/feed.xml", feeds}, // one readable among others
             {"site", "https://example.org", ""},                             // web addresses only
             {"site", "https://example.org\n192.168.1.20:5000", port},       // and a port check
             {"site", "nothing\nreadable", ""},
         }) {
        // Clears what the row before stored, so a row without a text really runs on the default.
        w.prefs.helpers.erase(helper);
        if (text) store(helper, helper == std::string("follow") ? "feeds" : "urls", QString(*text).replace("\\n", "\n").toUtf8().constData());
        EXPECT_EQ(w.lists.note(helper), note) << helper << " " << text.value_or("(none)");
    }
}

// The editor on screen, in a helper's options window.
struct ListOnScreen : ::testing::TestWithParam<test::ScreenLook> {
    // w is declared ahead of screen, so the screen and its router are destroyed first and w
    // outlives what was registered with them.
    HelperWorld w;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    ListOnScreen() {
        w.registerWith(screen.router);
    }
    // Closes the windows while both members are still whole, since the body runs before either is
    // destroyed.
    ~ListOnScreen() override {
        screen.closeWindows();
    }
};

TEST_P(ListOnScreen, AWordTypedGoesInWithReturnAndUndoTakesItBack) {
    w.prefs.update("travel", [](auto& s) { s.options["keywords"] = "tea, cake"; });
    screen.router.door().open(app::windows::HelperOptions{"travel"});
    // The options have a window of their own, so the screen is pointed at it. The key clicks below
    // then go there and not to the panel.
    screen.window = screen.router.window("helper-travel");
    ASSERT_TRUE(screen.window);
    screen.settle();
    screen.reveal("list:keywords");
    QQuickItem* field = screen.find("listValueInput");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    for (const char c : std::string_view("jam")) QTest::keyClick(screen.window, c);
    QTest::keyClick(screen.window, Qt::Key_Return);
    screen.settle();
    EXPECT_EQ(w.prefs.setting("travel").options.at("keywords"), "tea, cake, jam");
    // The pointer taken before Return is read again here, so the editor has to keep the same field
    // alive while its rows change.
    EXPECT_EQ(field->property("text").toString(), "") << "the field is cleared for the next";
    EXPECT_TRUE(field->hasActiveFocus());
    // The notice is brought into view before the click on its Undo button, which does no revealing
    // of its own here.
    screen.reveal("listNotice");
    screen.keep("option-list-" + GetParam().name);

    ASSERT_TRUE(screen.click("choice-Undo"));
    screen.settle();
    EXPECT_EQ(w.prefs.setting("travel").options.at("keywords"), "tea, cake");
    // Undo answers with a notice that takes the place of the first one and offers no Undo, so a
    // step cannot be taken back twice.
    EXPECT_EQ(screen.find("listNotice")->property("outcome").toMap().value("title"), "Took that back");
    EXPECT_EQ(screen.find("choice-Undo"), nullptr) << "nothing more to undo";
}

// The name of the look ends the name of each run, so a failure tells which look it belongs to.
INSTANTIATE_TEST_SUITE_P(Looks, ListOnScreen, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace kobble::ui::KOBBLE_TEST_UNIT
