/*
 * Drives the app database's small record stores and uses plain SQL where their own methods can't
 * show or produce a state. The tests share a pattern: save, read back, save again under the same
 * key to see which columns change and which keep their first value, then trim, prune or clear.
 * Rows with malformed content are written by hand to fix how reading treats them: some reads fail
 * as a whole, others skip the row or fall back to a default.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::exec;
using testing::textOf;

// A type known only to this test, so the key-value store is checked with a record it has no
// special case for. The equality lets the test compare what it reads back.
struct Settings {
    std::string theme;
    core::Date since;
    bool operator==(const Settings&) const = default;
    // As a template, fields is instantiated only where it is used, with Self naming Settings by
    // default.
    template <class Self = Settings>
    static constexpr auto fields() {
        return core::fields(core::field("theme", &Self::theme), core::field("since", &Self::since));
    }
};

} // namespace
} // namespace kobble::persistence

// The namespaces are closed before this and reopened below, so the macro expands at global scope
// and needs the full name. Settings has to be declared by then.
KOBBLE_CODEC_LOCAL(kobble::persistence::KOBBLE_TEST_UNIT::Settings);

#include "core/codec/Json.hpp" // the test's own record is compiled here

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

// The number fills the last of the twelve digits in the UUID's final group, so n must be a single
// digit. The same n gives the same id, which is how a test saves over an earlier episode.
episodes::Episode episode(int n, core::Date created) {
    episodes::Episode e;
    e.id = *core::Uuid::parse("A1B2C3D4-0000-4000-8000-00000000000" + std::to_string(n));
    e.number = n;
    e.day = n;
    e.created = created;
    e.titleTemplate = "Episode " + std::to_string(n);
    return e;
}

TEST(KeyValueTest, ValuesAndRecords) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    // The value comes first and the key second. Setting no value removes the key, and succeeds
    // when there was nothing to remove; the row count below shows that no row was left for it.
    EXPECT_TRUE(db->values().set(std::nullopt, "none").has_value());
    ASSERT_TRUE(db->values().set("a", "k").has_value());
    ASSERT_TRUE(db->values().set("b", "k").has_value());
    EXPECT_EQ(db->values().get("k").value(), "b");
    EXPECT_EQ(testing::countRows(*db, "kv"), 1);

    const Settings s{"dusk/dawn", core::Date{1.5}};
    ASSERT_TRUE(db->values().setCodable(std::optional(s), "settings").has_value());
    // Keys sorted, dates as seconds, and "/" left as it is (both forms read back alike).
    EXPECT_EQ(db->values().get("settings").value(), R"({"since":1.5,"theme":"dusk/dawn"})");
    EXPECT_EQ(db->values().codable<Settings>("settings").value(), s);
    ASSERT_TRUE(db->values().set(R"({"since":1.5,"theme":"dusk\/dawn"})", "settings").has_value());
    EXPECT_EQ(db->values().codable<Settings>("settings").value(), s);

    // A missing key is a success without a value, while stored text of the wrong shape is a JSON
    // error, so callers can tell the two apart.
    EXPECT_EQ(db->values().codable<Settings>("missing").value(), std::nullopt);
    ASSERT_TRUE(db->values().set("[1]", "bad").has_value());
    EXPECT_NE(db->values().codable<Settings>("bad").error().json(), nullptr);
    ASSERT_TRUE(db->values().setCodable(std::optional<Settings>(), "settings").has_value());
    EXPECT_EQ(db->values().get("settings").value(), std::nullopt);

    // JSON has no NaN, so encoding fails, and it fails before anything is written: the key removed
    // just above stays absent.
    const Settings broken{"x", core::Date{std::nan("")}};
    EXPECT_NE(db->values().setCodable(std::optional(broken), "settings").error().json(), nullptr);
    EXPECT_EQ(db->values().get("settings").value(), std::nullopt);
}

TEST(EpisodeRowsTest, SaveReadShareAndOrder) {
    auto db = testing::openMemory();
    EXPECT_EQ(db->episodes().latest().value(), std::nullopt);
    // Two episodes share a time, so the order between them needs a second rule: the later one,
    // number 2, counts as newest. The third is saved last but dated earliest, which shows that
    // neither saving order nor number comes before the date.
    const core::Date same{1700000000.25};
    ASSERT_TRUE(db->episodes().save(episode(1, same), "One").has_value());
    ASSERT_TRUE(db->episodes().save(episode(2, same), "Two").has_value());
    ASSERT_TRUE(db->episodes().save(episode(3, core::Date{1600000000}), "Three").has_value());
    EXPECT_EQ(db->episodes().latest().value(), episode(2, same));
    // A limit of 0 gives nothing and a negative one gives all, as with LIMIT in SQLite.
    EXPECT_EQ(db->episodes().newest(0).value().size(), 0u);
    auto all = db->episodes().newest(-1).value();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].number, 3);

    ASSERT_TRUE(db->episodes().markShared(episode(1, same).id).has_value());
    // Marking an unknown id succeeds and changes nothing.
    ASSERT_TRUE(db->episodes().markShared(core::Uuid::random()).has_value());
    // Has the id of episode 1, so this save updates that row. The new title is taken, but number,
    // creation time and the shared mark stay as they were: the query still finds number 1, at
    // 1700000000.25 seconds, which is 22:13:20.250.
    episodes::Episode renamed = episode(1, core::Date{1800000000});
    renamed.number = 9;
    renamed.titleTemplate = "Renamed";
    ASSERT_TRUE(db->episodes().save(renamed, "New title").has_value());
    EXPECT_EQ(textOf(*db, "SELECT number || ' ' || created || ' ' || shared || ' ' || title FROM episode "
                          "WHERE number = 1"),
              "1 2023-11-14 22:13:20.250 1 New title");

    // An object stands where beats should be. One such row fails the whole read; it is not
    // skipped.
    exec(*db, "UPDATE episode SET beats = '{}' WHERE number = 3");
    EXPECT_NE(db->episodes().newest(10).error().json(), nullptr);
}

TEST(HelperStoresTest, SettingsAndHistory) {
    auto db = testing::openMemory();
    EXPECT_TRUE(db->helpers().settings().value().empty());
    ASSERT_TRUE(
        db->helpers().saveSetting({"weather", true, {{"city", "Oslo"}}, "pet-1", "bubble"}).has_value());
    // Replaces the first weather setting entirely: the empty options and the two absent values
    // overwrite what was stored, and nothing is merged.
    const HelperSettingRecord second{"weather", false, {}, std::nullopt, std::nullopt};
    ASSERT_TRUE(db->helpers().saveSetting(second).has_value());
    ASSERT_TRUE(db->helpers()
                    .saveSetting({"focus", true, {{"b", "2"}, {"a", "1"}}, std::nullopt, "card"})
                    .has_value());
    // Options of the wrong shape, or not JSON at all, are read as empty while the rest of the row
    // is kept. One damaged row thus doesn't cost the user the other settings.
    exec(*db, "INSERT INTO helper_settings VALUES ('broken', 1, '[1,2]', NULL, NULL)");
    exec(*db, "INSERT INTO helper_settings VALUES ('text', 0, 'not json', 'p', NULL)");
    auto settings = db->helpers().settings().value();
    ASSERT_EQ(settings.size(), 4u);
    EXPECT_EQ(settings.at("weather"), second);
    // The options were given as b, a and are stored sorted by key, so equal options give equal
    // text.
    EXPECT_EQ(textOf(*db, "SELECT options FROM helper_settings WHERE helper_id = 'focus'"), R"({"a":"1","b":"2"})");
    EXPECT_EQ(settings.at("broken"), (HelperSettingRecord{"broken", true, {}, std::nullopt, std::nullopt}));
    EXPECT_EQ(settings.at("text").petID, "p");
    ASSERT_TRUE(db->helpers().deleteSettings().has_value());
    EXPECT_TRUE(db->helpers().settings().value().empty());

    const core::Date base{1700000000};
    // One entry more than the 50 that are kept. Entry 0 falls out, and reading gives the newest
    // first, from 50 down to 1.
    for (int i = 0; i < 51; ++i)
        ASSERT_TRUE(db->helpers().addHistory("h", base.adding(i), "t", std::to_string(i)).has_value());
    auto history = db->helpers().history(100).value();
    ASSERT_EQ(history.size(), 50u);
    EXPECT_EQ(history.front().body, "50");
    EXPECT_EQ(history.back().body, "1");
    EXPECT_EQ(db->helpers().history(0).value().size(), 0u);
    // A negative limit means no limit of its own, but the trim has already left 50.
    EXPECT_EQ(db->helpers().history(-1).value().size(), 50u);
    // Older than the 50 newest: gone again within the same call.
    ASSERT_TRUE(db->helpers().addHistory("h", base.adding(-1), "t", "late").has_value());
    // The late entry would have been last in this order, so finding 1 there shows that it is gone.
    EXPECT_EQ(db->helpers().history(-1).value().back().body, "1");
    // The week is measured from the added entry, not from the clock.
    ASSERT_TRUE(db->helpers().addHistory("h", base.adding(-30 * 86400.0), "t", "old").has_value());
    EXPECT_EQ(db->helpers().history(-1).value().size(), 50u);
    // Seven days before this entry lies base + 10, and an entry exactly on that limit stays. So 0
    // to 9 go, and 10 to 50 make 41 entries, 42 with the new one.
    ASSERT_TRUE(db->helpers().addHistory("h", base.adding(7 * 86400.0 + 10), "t", "week later").has_value());
    history = db->helpers().history(-1).value();
    ASSERT_EQ(history.size(), 42u); // entries 10..50 and the new one
    EXPECT_EQ(history.back().body, "10");
}

TEST(ReminderStoreTest, UpsertPendingAndRefusedRules) {
    auto db = testing::openMemory();
    const core::Uuid id = core::Uuid::random();
    const ReminderRecord first{id, "stretch", core::Date{1700000000}, core::Date{1690000000}, false, "weekdays"};
    ASSERT_TRUE(db->reminders().save(first).has_value());
    EXPECT_EQ(db->reminders().pending().value(), std::vector{first});

    // Saved under the same id, this takes the new text and the cleared repeat, but the stored
    // creation time remains the first one.
    ReminderRecord changed = first;
    changed.createdAt = core::Date{1695000000};
    changed.repeats.reset();
    changed.text = "stand up";
    ASSERT_TRUE(db->reminders().save(changed).has_value());
    ReminderRecord expected = changed;
    expected.createdAt = first.createdAt;
    EXPECT_EQ(db->reminders().pending().value(), std::vector{expected});
    changed.done = true;
    ASSERT_TRUE(db->reminders().save(changed).has_value());
    EXPECT_TRUE(db->reminders().pending().value().empty());

    // An unknown repeat rule is refused on saving, with an error that names the field.
    ReminderRecord monthly = first;
    monthly.repeats = "monthly";
    EXPECT_EQ(db->reminders().save(monthly).error(),
              StoreError(PersistenceError::invalidData("reminder repeat")));

    // The row is done, so pending leaves it out without looking at its id. Once it is set to not
    // done, the unreadable id fails the whole read.
    exec(*db, "INSERT INTO reminder VALUES ('nope', 't', '2024-01-01 00:00:00.000', '2024-01-01 00:00:00.000', 1, NULL)");
    EXPECT_TRUE(db->reminders().pending().has_value());
    exec(*db, "UPDATE reminder SET done = 0 WHERE id = 'nope'");
    EXPECT_EQ(db->reminders().pending().error(), StoreError(PersistenceError::invalidData("reminder id")));
}

TEST(UsageAndMoodStoresTest, AccumulatePruneAndSkip) {
    auto db = testing::openMemory();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(db->usage().add("2024-03-09", "org.editor", 60).has_value());
    ASSERT_TRUE(db->usage().add("2024-03-09", "org.mail", 240).has_value());
    // Zero seconds are accepted and still make a row, which the count after the prune relies on.
    ASSERT_TRUE(db->usage().add("2024-03-10", "org.editor", 0).has_value());
    using Usage = std::vector<std::pair<std::string, double>>;
    // Additions for one day and app are summed, 3 * 60 = 180, and the most used app comes first.
    EXPECT_EQ(db->usage().of("2024-03-09").value(), (Usage{{"org.mail", 240}, {"org.editor", 180}}));
    EXPECT_TRUE(db->usage().of("2024-01-01").value().empty());
    // Negative, infinite and NaN amounts are refused before they reach the sum; the totals could
    // not recover from the last two.
    for (double bad : {-1.0, double(INFINITY), std::nan("")}) {
        EXPECT_EQ(db->usage().add("2024-03-09", "org.mail", bad).error(),
                  StoreError(PersistenceError::invalidData("app usage")));
    }
    // Each amount is finite, but together they make 3e308, above the largest double of about
    // 1.8e308. The second call fails and the stored sum keeps its old value.
    ASSERT_TRUE(db->usage().add("2024-03-11", "org.big", 1.5e308).has_value());
    EXPECT_FALSE(db->usage().add("2024-03-11", "org.big", 1.5e308).has_value()); // the sum overflows
    EXPECT_EQ(db->usage().of("2024-03-11").value(), (Usage{{"org.big", 1.5e308}}));
    // The given day itself is kept, only earlier ones are dropped.
    ASSERT_TRUE(db->usage().prune("2024-03-10").has_value());
    EXPECT_TRUE(db->usage().of("2024-03-09").value().empty());
    EXPECT_EQ(db->usage().of("2024-03-10").value().size(), 1u);
    ASSERT_TRUE(db->usage().clear().has_value());
    EXPECT_EQ(testing::countRows(*db, "app_usage"), 0);

    using brain::TodayChip;
    ASSERT_TRUE(db->moodTaps().save("2024-02-29", TodayChip::rough, core::Date{1709200000}).has_value());
    ASSERT_TRUE(db->moodTaps().save("2024-03-01", TodayChip::good, core::Date{1709280000}).has_value());
    // One tap per day: the later choice replaces the earlier.
    ASSERT_TRUE(db->moodTaps().save("2024-03-01", TodayChip::tired, core::Date{1709290000}).has_value());
    // The names are case-sensitive, so this row matches no chip. Reading skips it without an
    // error, and clear removes it with the rest.
    exec(*db, "INSERT INTO mood_tap VALUES ('2024-03-02', 'Good', '2024-03-02 10:00:00.000')");
    using Taps = std::vector<std::pair<std::string, TodayChip>>;
    // The start day is included, and the day before it, February 29, is not.
    EXPECT_EQ(db->moodTaps().since("2024-03-01").value(), (Taps{{"2024-03-01", TodayChip::tired}}));
    ASSERT_TRUE(db->moodTaps().prune("2024-03-01").has_value());
    EXPECT_EQ(db->moodTaps().since("2000-01-01").value(), (Taps{{"2024-03-01", TodayChip::tired}}));
    ASSERT_TRUE(db->moodTaps().clear().has_value());
    EXPECT_EQ(testing::countRows(*db, "mood_tap"), 0);
}

TEST(NoteAndFriendStoresTest, TrimOrderStatesAndFriends) {
    auto db = testing::openMemory();
    const core::Date base{1700000000};
    std::vector<NoteRecord> ada;
    for (int i = 0; i < 30; ++i) {
        ada.push_back(NoteRecord::make(core::Uuid::random(), "ada", i % 2 == 0, "n" + std::to_string(i),
                                       base.adding(i), NoteState::sent));
        ASSERT_TRUE(db->notes().save(ada.back(), NoteRecord::keepPerFriend).has_value());
        ASSERT_TRUE(db->notes()
                        .save(NoteRecord::make(core::Uuid::random(), "bo", false, "b", base.adding(i),
                                               NoteState::received),
                              NoteRecord::keepPerFriend)
                        .has_value());
    }
    // Brings ada to 31 notes in a thread that holds 30, so her oldest, n0, is dropped. The trim
    // works per friend: bo, already at 30, loses nothing.
    ASSERT_TRUE(db->notes()
                    .save(NoteRecord::make(core::Uuid::random(), "ada", true, "new", base.adding(100),
                                           NoteState::unsure),
                          NoteRecord::keepPerFriend)
                    .has_value());
    auto notes = db->notes().all().value();
    EXPECT_EQ(std::ranges::count(notes, std::string("ada"), &NoteRecord::friendID), 30);
    EXPECT_EQ(std::ranges::count(notes, std::string("bo"), &NoteRecord::friendID), 30);
    EXPECT_EQ(std::ranges::count(notes, std::string("n0"), &NoteRecord::text), 0);
    // Too old for the thread: gone within the call that saved it.
    ASSERT_TRUE(db->notes()
                    .save(NoteRecord::make(core::Uuid::random(), "ada", true, "ancient", base.adding(-5),
                                           NoteState::sent),
                          NoteRecord::keepPerFriend)
                    .has_value());
    EXPECT_EQ(std::ranges::count(db->notes().all().value(), std::string("ancient"), &NoteRecord::text), 0);

    // Saving again changes only the state and read flag.
    NoteRecord again = ada[5];
    again.text = "edited";
    again.state = NoteState::notSent;
    again.read = false;
    ASSERT_TRUE(db->notes().save(again, NoteRecord::keepPerFriend).has_value());
    NoteRecord expected = ada[5];
    expected.state = NoteState::notSent;
    expected.read = false;
    notes = db->notes().all().value();
    EXPECT_NE(std::ranges::find(notes, expected), notes.end());

    ASSERT_TRUE(db->notes().setState(ada[6].id, NoteState::received).has_value());
    // Marks the whole thread of one friend, whatever each note's state is.
    ASSERT_TRUE(db->notes().markRead("bo").has_value());
    notes = db->notes().all().value();
    EXPECT_TRUE(std::ranges::all_of(notes, [](const NoteRecord& n) { return n.friendID != "bo" || n.read; }));

    // Equal times: the trim keeps the later row, and reading gives the earlier one first.
    auto fresh = testing::openMemory();
    const NoteRecord early = NoteRecord::make(core::Uuid::random(), "cy", true, "early", base, NoteState::sent);
    const NoteRecord late = NoteRecord::make(core::Uuid::random(), "cy", true, "late", base, NoteState::sent);
    // A negative limit turns the trim off, so both notes stay.
    ASSERT_TRUE(fresh->notes().save(early, -1).has_value());
    ASSERT_TRUE(fresh->notes().save(late, -1).has_value());
    EXPECT_EQ(fresh->notes().all().value(), (std::vector{early, late}));
    // The note is already stored, yet saving it again still trims. Only one may stay, and of two
    // equal times the later row wins.
    ASSERT_TRUE(fresh->notes().save(late, 1).has_value());
    EXPECT_EQ(fresh->notes().all().value(), std::vector{late});
    // Two rows are written by hand. The one with an unreadable id is skipped; the one with an
    // unknown state is kept and read as sent, since its text is still worth showing.
    exec(*fresh, "INSERT INTO note_message (id, friend_id, mine, body, at, state, read) VALUES "
                 "('nope', 'cy', 1, 'x', '2023-11-14 22:13:20.000', 'sent', 1), "
                 "('" + core::Uuid::random().text() + "', 'cy', 1, 'odd', '2023-11-14 22:13:21.000', 'lost', 0)");
    notes = fresh->notes().all().value();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].text, "odd");
    EXPECT_EQ(notes[1].state, NoteState::sent);
    EXPECT_FALSE(notes[1].read);
    // A limit of 0 empties the thread, including the note just saved.
    ASSERT_TRUE(fresh->notes().save(late, 0).has_value());
    EXPECT_TRUE(fresh->notes().all().value().empty());

    // bo has notes at base + 0 to base + 29. Those before base + 10 go and the one exactly at it
    // stays, which leaves 20.
    ASSERT_TRUE(db->notes().prune(base.adding(10)).has_value());
    EXPECT_EQ(std::ranges::count(db->notes().all().value(), std::string("bo"), &NoteRecord::friendID), 20);
    ASSERT_TRUE(db->notes().removeFor("bo").has_value());
    EXPECT_EQ(std::ranges::count(db->notes().all().value(), std::string("bo"), &NoteRecord::friendID), 0);

    ASSERT_TRUE(db->friends().save({"f1", "Ada", R"({"pets":2})", core::Date{100}, false, ""}).has_value());
    ASSERT_TRUE(db->friends().save({"f2", "Bo", "{}", core::Date{200}, false, "bo-key-print"}).has_value());
    // Saving f1 again replaces the name, the JSON, the flag and the key text, but the date stays
    // 100, not 300.
    ASSERT_TRUE(
        db->friends().save({"f1", "Ada L.", "{}", core::Date{300}, true, "ada-key-print"}).has_value());
    EXPECT_EQ(db->friends().all().value(),
              (std::vector<FriendRecord>{{"f1", "Ada L.", "{}", core::Date{100}, true, "ada-key-print"},
                                         {"f2", "Bo", "{}", core::Date{200}, false, "bo-key-print"}}));
    ASSERT_TRUE(db->friends().remove("f1").has_value());
    EXPECT_EQ(db->friends().all().value().size(), 1u);
    ASSERT_TRUE(db->friends().removeAll().has_value());
    EXPECT_TRUE(db->friends().all().value().empty());
    ASSERT_TRUE(db->notes().clear().has_value());
    EXPECT_TRUE(db->notes().all().value().empty());
}

TEST(BookmarkStoreTest, OneRowPerPurpose) {
    auto db = testing::openMemory();
    // The zero byte and 0xFF show that bookmarks are kept as raw bytes; handled as text, they
    // could be cut short or altered.
    const std::vector<std::uint8_t> first{0, 1, 2, 0xFF};
    const std::vector<std::uint8_t> second{'/', 'h', 'o', 'm', 'e'};
    ASSERT_TRUE(db->bookmarks().save(first, "screenshots").has_value());
    const std::string firstId = textOf(*db, "SELECT id FROM bookmark");
    ASSERT_TRUE(db->bookmarks().save(second, "screenshots").has_value());
    ASSERT_TRUE(db->bookmarks().save(std::vector<std::uint8_t>{}, "export").has_value());
    EXPECT_EQ(db->bookmarks().of("screenshots").value(), second);
    // The row for a purpose is replaced with a new id, so an id must not be held on to across
    // saves.
    EXPECT_NE(textOf(*db, "SELECT id FROM bookmark WHERE purpose = 'screenshots'"), firstId);
    // An empty bookmark is a stored value and differs from none. Saving no value removes the row,
    // and succeeds when the purpose was never saved.
    EXPECT_EQ(db->bookmarks().of("export").value(), std::vector<std::uint8_t>{});
    ASSERT_TRUE(db->bookmarks().save(std::nullopt, "screenshots").has_value());
    EXPECT_EQ(db->bookmarks().of("screenshots").value(), std::nullopt);
    EXPECT_TRUE(db->bookmarks().save(std::nullopt, "never").has_value());
    // Only export is left, with its empty bytes.
    EXPECT_EQ(testing::countRows(*db, "bookmark"), 1);
}

// A send is kept unsealed, kept again once sealed (the one record, its text added), then once
// more when it failed for good (its words, with and without a detail), read back oldest first,
// and forgotten.
TEST(SendStoreTest, KeptSealedMarkedNotSentReadInOrderAndForgotten) {
    auto db = testing::openMemory();
    const core::Date base{1700000000};
    SendRecord first{.id = core::Uuid::random(), .friendID = "bo", .friendName = "Bo", .petID = core::Uuid::random(),
                     .draftJSON = R"({"mood":"happy"})", .costume = true, .sealed = {}, .made = base.adding(5),
                     .notSent = std::nullopt};
    // Copies everything but the id and the time. It is kept second though it was made five seconds
    // earlier, so the order read back can only come from the time.
    SendRecord older = first;
    older.id = core::Uuid::random();
    older.made = base;
    ASSERT_TRUE(db->sends().keep(first).has_value());
    ASSERT_TRUE(db->sends().keep(older).has_value());
    first.sealed = "sealed text";
    ASSERT_TRUE(db->sends().keep(first).has_value());
    // Still two records after three calls, as keep replaces by id.
    EXPECT_EQ(db->sends().all().value(), (std::vector<SendRecord>{older, first}));
    // Set on a record that was never sealed, and on the next line on one that was: the failure is
    // stored beside the sealed text and does not replace it.
    older.notSent = SendRecord::NotSent{.title = "Not sent", .detail = "Pick a friend to send it to."};
    first.notSent = SendRecord::NotSent{.title = "Not sent: a limit was reached", .detail = std::nullopt};
    ASSERT_TRUE(db->sends().keep(older).has_value());
    ASSERT_TRUE(db->sends().keep(first).has_value());
    EXPECT_EQ(db->sends().all().value(), (std::vector<SendRecord>{older, first}));
    ASSERT_TRUE(db->sends().forget(older.id).has_value());
    EXPECT_EQ(db->sends().all().value(), std::vector<SendRecord>{first});
}

} // namespace
} // namespace kobble::persistence
