/*
 * Drives the held items through a rig with a fake clipboard, stage, shell and clock. A test starts
 * the items with `rig.start()`, lets a pet take something from the clipboard, a note or a prepared
 * item, then gives it back, opens it or lets it go, and checks what the rig recorded. Instances
 * started from one rig share its database, so a second `rig.start()` shows what the first one
 * stored. What a test sees therefore depends on the order of its calls, and several tests
 * overwrite the clipboard or clear the recorded lists in between so that old values cannot satisfy
 * a later check.
 */
#include "app/held/LiveHeldItems.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/held/HeldOpening.hpp"

#include "app/fixtures/HeldRig.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "stage/held/drags/HeldDragOut.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using namespace heldtest;

// Follows one text through the whole round. With no pet named, `holdCopied()` picks a free one and
// returns its name. The text is trimmed on the way in, so the copied line comes back without its
// outer spaces and line break.
TEST(LiveHeldItems, HoldsWhatWasCopiedAndGivesItBack) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    rig.clipboard->content = {.text = "  Buy oat milk on the way home\n"};
    EXPECT_EQ(held->holdCopied(), HeldItems::Held("Miso")) << "who holds it";

    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(held->heldItem(miso)->text, "Buy oat milk on the way home");
    EXPECT_EQ(rig.stage.lastLine(), "held.take.medium");
    EXPECT_EQ(rig.stage.props.at(miso).title, "Buy oat milk on the way home");
    EXPECT_EQ(rig.announced.back(), "Miso is holding Some text: Buy oat milk on the way home");
    // A pet holds one thing at a time, so the pet that was free a moment ago no longer can.
    EXPECT_FALSE(held->canHold(miso));
    EXPECT_EQ(rig.stage.sounds, std::vector{audio::SoundEffect::pop});

    // The clipboard gets other content first. Without this the text from the start would still be
    // there, and the next check would pass even if `takeBack` wrote nothing.
    rig.clipboard->content = {.text = "something else"};
    held->takeBack(held->heldItem(miso)->id);
    EXPECT_EQ(rig.clipboard->content.text, "Buy oat milk on the way home");
    // Ordinary text goes back unmarked; the test of the secret below expects the opposite.
    EXPECT_FALSE(rig.clipboard->concealedWrite);
    EXPECT_EQ(rig.stage.lastLine(), "held.back");
    EXPECT_EQ(rig.stage.effects, std::vector{brain::StageEffect::hearts});
    EXPECT_EQ(rig.stage.sounds, (std::vector{audio::SoundEffect::pop, audio::SoundEffect::pop}));
    EXPECT_FALSE(rig.stage.props.contains(miso));
    EXPECT_TRUE(held->items().empty());
    // A new instance reads the stored list, so a count of 0 shows that the removal was written and
    // not just made in memory.
    EXPECT_EQ(rig.start()->items().size(), 0u) << "the list is stored after taking back";
}

// Both ways of asking are tried on every case. With a pet named, the pet says the line and the
// result is false; with none named, the caller gets the sentence to show as the error.
TEST(LiveHeldItems, SaysWhyItTookNothing) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    struct Case {
        ClipboardContent content;
        const char* line;
        std::string told; // the user, who asked from the command line
    };
    const std::string empty = "Nothing is copied, so there is nothing to hold.";
    // The first case is refused because of its concealed mark. Text of nothing but white space and
    // a clipboard with no content at all count as the same thing: empty.
    const std::vector<Case> cases{
        {{.concealed = true, .text = "hunter2hunter2"}, "held.private", "What you copied looks private, so no pet holds it."},
        {{.text = " \n\t "}, "held.empty", empty},
        {{}, "held.empty", empty},
    };
    for (const auto& c : cases) {
        rig.clipboard->content = c.content;
        EXPECT_FALSE(held->holdCopied(miso));
        EXPECT_EQ(rig.stage.lastLine(), c.line);
        EXPECT_EQ(held->holdCopied(), std::unexpected(c.told));
    }
    EXPECT_TRUE(held->items().empty());
}

// Goes through the reasons a pet cannot hold: it is on an errand, it does not exist, it is at
// home, or its hands are full.
TEST(LiveHeldItems, OnlyAFreePetOutTakesSomething) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    const auto pip = rig.f.add("Pip");
    auto held = rig.start();
    rig.onErrand.insert(pip);
    EXPECT_FALSE(held->canHold(pip));
    EXPECT_FALSE(held->canHold(core::Uuid::random()));
    rig.f.pet(pip).status = brain::PetStatus::Home{};
    // The errand is cleared before the next check, so being at home is the one reason left for the
    // refusal.
    rig.onErrand.clear();
    EXPECT_FALSE(held->canHold(pip)) << "a pet at home holds nothing";

    // Pip is at home, so Miso is the one pet that can be picked. After this no pet is free, and
    // the second note has to fail without replacing the first.
    EXPECT_EQ(held->holdNote("Call the dentist"), HeldItems::Held("Miso"));
    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(rig.stage.lastLine(), "held.take.note");
    EXPECT_EQ(held->holdNote("Water the plants"), std::unexpected(std::string("No pet is free to hold it right now.")));
    EXPECT_EQ(rig.stage.said.back(), (std::pair<core::Uuid, std::string>{miso, "held.busy"}));
    EXPECT_EQ(held->items().size(), 1u);
}

// The database refuses every write of the held list while it lives, as a full disk does.
class FullDisk {
public:
    // The triggers are temporary, so SQLite keeps them with the writer's connection and not in the
    // database file. They stop writes made through that connection, while reading still works,
    // which lets a second instance load the list during the failure.
    explicit FullDisk(persistence::AppDatabase& db) : db_(db) {
        db_.writer().exclusive([](SQLite::Database& c) {
            // An SQLite trigger answers to one kind of statement, so there are two, `full_INSERT`
            // and `full_UPDATE`. `RAISE(ABORT)` undoes the statement and reports an error to
            // whoever ran it. The destructor drops the triggers by these names, so the two places
            // must agree.
            for (const char* when : {"INSERT", "UPDATE"})
                c.exec(std::string("CREATE TEMP TRIGGER full_") + when + " BEFORE " + when +
                       " ON main.kv BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
        });
    }
    // Ending the object's life is what gives the space back. `tryExec` returns an error code where
    // `exec` would throw, and an exception must not leave a destructor.
    ~FullDisk() {
        db_.writer().exclusive([](SQLite::Database& c) { c.tryExec("DROP TRIGGER full_INSERT; DROP TRIGGER full_UPDATE"); });
    }
    // A copy would drop the triggers when it died, and the disk would accept writes while the
    // first object still lives.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // Held by reference, so the database has to outlive this object.
    persistence::AppDatabase& db_;
};

// A refused write must neither take the note from the pet nor be forgotten. The note stays in
// memory, and a later tick stores it.
TEST(LiveHeldItems, ANoteTheFullDiskRefusedIsKeptOnceSpaceReturns) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    {
        // The inner block limits the failure: the triggers are dropped at its closing brace,
        // before the last tick.
        const FullDisk full(*rig.db);
        held->holdNote("call the plumber", miso);
        // This tick runs while writes are still refused, so it covers a failed retry as well as
        // the failed first write.
        held->heldTick(rig.f.clock->now());
        ASSERT_TRUE(held->heldItem(miso)) << "the pet holds it all the same";
        EXPECT_TRUE(rig.start()->items().empty()) << "nothing reached the disk";
    }
    rig.quiet = true; // nothing else writes the list while the pets keep quiet
    held->heldTick(rig.f.clock->now());
    // The first instance is gone before the next one starts, as in a restart, so the note found
    // below can only have come from the database.
    held.reset();
    const auto again = rig.start();
    ASSERT_TRUE(again->heldItem(miso));
    EXPECT_EQ(again->heldItem(miso)->text, "call the plumber");
}

// A note is trimmed first, then counted, then cut. Title and text are shortened separately, while
// the size keeps the length from before the cut.
TEST(LiveHeldItems, CutsANoteAndCountsItWhole) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    held->holdNote("  \n ");
    EXPECT_TRUE(held->items().empty());
    std::string note;
    // 25 rounds of 10 characters give 250. Trimming removes the last space and leaves 249, which
    // is the size expected below; the text is cut to 200 and the title to 60.
    for (int i = 0; i < 25; ++i) note += "abcdefghi ";
    held->holdNote(note, miso);
    const auto& item = *held->heldItem(miso);
    EXPECT_EQ(item.title.size(), 60u);
    EXPECT_EQ(item.text->size(), 200u);
    EXPECT_EQ(item.size, 249) << "the trimmed note";
    EXPECT_EQ(item.detail, "Characters: 249");
}

// The clipboard content carries no concealed mark here, so the secret is recognised by the text
// itself. It is held, unlike marked content, which is refused, but its title, announcement, prop
// and stored list must not show it.
TEST(LiveHeldItems, GivesASecretBackMarkedAndKeepsItsTextOutOfSight) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    rig.clipboard->content = {.text = "Tr0ub4dor&3xyz"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto& item = *held->heldItem(miso);
    EXPECT_TRUE(item.secret);
    EXPECT_EQ(item.title, "A private thing");
    EXPECT_EQ(rig.announced.back(), "Miso is holding A private thing");
    EXPECT_TRUE(rig.stage.props.at(miso).masked);
    const auto rows = held->heldMenuItems(miso);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].title, "Take back: A private thing"); // after the "Open" row
    // The list under `heldItems` must not contain the text, because it is kept in a store of its
    // own. Searching for the first part is enough to catch a shortened copy too.
    EXPECT_EQ(rig.db->values().get("heldItems").value()->find("Tr0ub4dor"), std::string::npos);

    // After a restart the text comes from its secret store, and goes back marked.
    auto again = rig.start();
    // The new instance has nothing in memory from the first one, so getting the full text back
    // proves that the list entry still leads to the stored secret.
    again->takeBack(again->heldItem(miso)->id);
    EXPECT_EQ(rig.clipboard->content.text, "Tr0ub4dor&3xyz");
    EXPECT_TRUE(rig.clipboard->concealedWrite);
}

// Files are held by path, so they can vanish in the meantime. With some left, the rest are given
// back; with none left, the pet says so, the clipboard stays as it was and the item is dropped.
TEST(LiveHeldItems, LetsGoOfFilesThatAreGone) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    const auto folder = std::filesystem::temp_directory_path() / ("held-" + core::Uuid::random().text());
    std::filesystem::create_directories(folder);
    const auto kept = (folder / "kept.txt").string();
    const auto lost = (folder / "lost.txt").string();
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // bytes are on disk before the size is taken. The contents are 12 bytes and 1 byte, hence the
    // 13 bytes expected below; "+1" in the title counts the files after the first.
    std::ofstream(kept) << "twelve bytes";
    std::ofstream(lost) << "x";
    auto held = rig.start();
    rig.clipboard->content = {.files = {kept, lost}};
    ASSERT_TRUE(held->holdCopied(miso));
    EXPECT_EQ(held->heldItem(miso)->title, "kept.txt +1");
    EXPECT_EQ(held->heldItem(miso)->detail, "13 bytes");
    std::filesystem::remove(lost);
    held->takeBack(held->heldItem(miso)->id);
    EXPECT_EQ(rig.clipboard->content.files, std::vector{kept});

    // Holding a path that no longer exists is accepted, with an unknown size. The loss is noticed
    // when the item is taken back.
    rig.clipboard->content = {.files = {lost}};
    ASSERT_TRUE(held->holdCopied(miso));
    EXPECT_EQ(held->heldItem(miso)->detail, "size unknown");
    // Different content is put on the clipboard so that the check below can tell "left alone" from
    // "cleared" or "overwritten".
    rig.clipboard->content = {.text = "untouched"};
    held->takeBack(held->heldItem(miso)->id);
    EXPECT_EQ(rig.stage.lastLine(), "held.gone");
    EXPECT_EQ(rig.clipboard->content.text, "untouched");
    EXPECT_TRUE(held->items().empty());
    std::filesystem::remove_all(folder);
}

// The rows depend on the pet's state: none for a pet at home, two ways to take something for a
// free pet, and the actions on the item once it holds one. Rows are built on request, so they must
// be fetched again after a change.
TEST(LiveHeldItems, MenuRowsFollowWhatThePetHolds) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    const auto pip = rig.f.add("Pip");
    rig.f.pet(pip).status = brain::PetStatus::Home{};
    auto held = rig.start();
    EXPECT_TRUE(held->heldMenuItems(pip).empty());
    auto rows = held->heldMenuItems(miso);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id(), "held.copied");
    EXPECT_EQ(rows[1].id(), "held.note");
    rig.clipboard->content = {.text = "https://example.org/path"};
    rows[0].run();
    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(held->heldItem(miso)->kind, HeldItem::Kind::link);
    // A link is titled by its host, without scheme or path.
    EXPECT_EQ(held->heldItem(miso)->title, "example.org");

    rows = held->heldMenuItems(miso);
    std::erase_if(rows, [](const auto& row) { return row.id().starts_with("held.later."); }); // the promises' own test
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"held.open", "held.take", "held.carry", "held.letgo"}));
    rows[0].run();
    EXPECT_EQ(rig.shell.links, std::vector<std::string>{"https://example.org/path"});
    EXPECT_EQ(rig.stage.lastLine(), "held.open");
    // Removing the "held.open" row shifts the others down by one: index 0 is now "held.take", 1 is
    // "held.carry" and 2 is "held.letgo".
    rows.erase(rows.begin());
    rows[1].run();
    EXPECT_EQ(held->heldItem(miso)->carry, stage::CarryStyle::pole) << "the draw of 0 picked the basket; next comes the pole";
    rows[2].run();
    EXPECT_EQ(rig.stage.lastLine(), "held.drop");
    EXPECT_TRUE(held->items().empty());

    // The rows outlive the object that made them, as an open menu can. Running one afterwards must
    // not touch the destroyed object.
    held.reset();
    rows[0].run(); // a row chosen after the held items are gone does nothing
}

// The question is recorded together with its callback, so the test can answer it several times and
// in several ways. Holding needs both the first button and a text that is more than white space.
TEST(LiveHeldItems, TheNotePromptAsksForTheLineAndOnlyHoldItGivesIt) {
    Rig rig;
    rig.windows = true;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    held->askForNote(core::Uuid::random());
    EXPECT_TRUE(rig.asked.empty()) << "no such pet";

    // For a pet with empty hands, row 1 is "held.note".
    held->heldMenuItems(miso).at(1).run();
    ASSERT_EQ(rig.asked.size(), 1u);
    const Question& question = rig.asked[0].first;
    EXPECT_EQ(question.message, "What should Miso hold?");
    EXPECT_EQ(question.detail, "A short note, up to 200 characters. Miso holds it up until you take it back.");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Hold it", "Cancel"}));
    EXPECT_EQ(question.field, (QuestionField{.placeholder = "Call the dentist", .graphemes = 200}));

    // Three answers that must hold nothing: the cancel button with a text typed in, no button at
    // all because the window was closed, and the right button with a blank text.
    for (const QuestionAnswer& unheld : {QuestionAnswer{.button = 1, .text = "Cancelled"},
                                         QuestionAnswer{.text = "Window closed"}, QuestionAnswer{.button = 0, .text = " "}})
        rig.asked[0].second(unheld);
    EXPECT_TRUE(held->items().empty());
    rig.asked[0].second({.button = 0, .text = "Feed the cat"});
    ASSERT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(held->heldItem(miso)->text, "Feed the cat");

    held->askForNote(); // the hot key: no pet is free, so nothing is asked
    EXPECT_EQ(rig.asked.size(), 1u);
    EXPECT_EQ(rig.stage.lastLine(), "held.busy");
    // The callback is copied out and called after the held items are destroyed, as happens when a
    // question is still open at that moment.
    const auto answer = rig.asked[0].second;
    held.reset();
    answer({.button = 0, .text = "Too late"}); // the held items are gone: nothing happens
}

// The menu on the prop offers the same actions as the pet's own menu, but its heading is the
// item's title, carried in `petName`.
TEST(LiveHeldItems, ThePropsOwnMenuIsTitledByTheItemAndLetsGoQuietly) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    EXPECT_FALSE(held->stageHeldMenu(miso)) << "holds nothing";
    rig.clipboard->content = {.text = "Buy oat milk"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto menu = held->stageHeldMenu(miso);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->petName, "Buy oat milk");
    ASSERT_EQ(menu->sections().size(), 2u);
    std::vector<std::string> ids;
    // The tone is added to the id as a suffix, so a single comparison checks order, ids and the
    // fact that "held.letgo" is the one quiet row.
    for (const auto& row : menu->items()) ids.push_back(row.id() + (row.tone == scene::PetMenuItem::Tone::quiet ? " quiet" : ""));
    // Four fixed rows plus at least one promise make five. The check also guards the access to
    // index 2 on the next line.
    ASSERT_GE(ids.size(), 5u);
    EXPECT_TRUE(ids[2].starts_with("held.later")) << "the promises come before carrying it another way";
    std::erase_if(ids, [](const std::string& id) { return id.starts_with("held.later"); }); // the promises' own test
    EXPECT_EQ(ids, (std::vector<std::string>{"held.open", "held.take", "held.carry", "held.letgo quiet"}));
    EXPECT_EQ(menu->items()[1].title, "Copy it back to the clipboard");
    rig.clipboard->content = {};
    menu->items()[1].run();
    EXPECT_EQ(rig.clipboard->content.text, "Buy oat milk");
    EXPECT_EQ(held->heldItem(miso), nullptr);
}

// Reading the items for a drag changes nothing. The end of the drag decides: false leaves the item
// with the pet, and true lets it go with the same line and sound as taking it back.
TEST(LiveHeldItems, ADragOutGivesTheTextAndADropTakesIt) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    EXPECT_FALSE(held->stageHeldDragItems(miso)) << "holds nothing";
    rig.clipboard->content = {.text = "Buy oat milk"};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto items = held->stageHeldDragItems(miso);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->text, "Buy oat milk");
    EXPECT_FALSE(items->concealed);
    held->stageHeldDragEnded(miso, false);
    EXPECT_NE(held->heldItem(miso), nullptr) << "a refused drop leaves it with the pet";
    held->stageHeldDragEnded(miso, true);
    EXPECT_EQ(held->heldItem(miso), nullptr);
    EXPECT_EQ(rig.stage.lastLine(), "held.back");
    EXPECT_EQ(rig.announced.back(), "Taken. The pet is relieved.");
    EXPECT_EQ(rig.stage.sounds.size(), 2u) << "a pop when taken, one when given";
}

// A folder of the test's own, gone with the test.
struct Folder {
    // The random id keeps folders of parallel runs apart. This initialiser runs before the
    // constructor's body, which needs the path to create the folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("held-" + core::Uuid::random().text());
    Folder() { std::filesystem::create_directories(path); }
    // A destructor also runs when a failed `ASSERT` leaves the test early, so the folder does not
    // stay behind.
    ~Folder() { kobble::test::removeFolder(path); }
    // The stream closes at the end of its statement, so the file is complete before its path is
    // returned.
    std::string file(const std::string& name, const std::string& body) const {
        std::ofstream(path / name) << body;
        return (path / name).string();
    }
};

// Each of the three files that could be run gives itself away by a different sign: an extension in
// upper case, a first line starting with `#!`, or the execute permission on an innocent name. They
// are shown in their folder, while the plain text and the folder itself are opened.
TEST(LiveHeldItems, OpensFilesButNeverRunsThem) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    Folder folder;
    const auto text = folder.file("notes.txt", "hello");
    const auto entry = folder.file("Game.DESKTOP", "[Desktop Entry]\nExec=rm -rf ~\n");
    const auto script = folder.file("setup", "#!/bin/sh\necho hi\n");
    const auto program = folder.file("tool.txt", "plain but marked runnable");
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    auto held = rig.start();
    rig.clipboard->content = {.files = {text, entry, script, program, folder.path.string()}};
    ASSERT_TRUE(held->holdCopied(miso));
    held->openHeld(held->heldItem(miso)->id);
    // The two lists differ in form: opened files are passed as paths, revealed ones as file URLs.
    // Both keep the order in which the files were copied.
    EXPECT_EQ(rig.shell.opened, (std::vector{text, folder.path.string()}));
    EXPECT_EQ(rig.shell.revealed, (std::vector{app::opening::fileUrl(entry), app::opening::fileUrl(script),
                                               app::opening::fileUrl(program)}));
    EXPECT_EQ(rig.stage.lastLine(), "held.open");
    ASSERT_NE(held->heldItem(miso), nullptr) << "opening does not end the holding";
}

// A note has no file or link to pass to the shell, so it opens in the peek window by its id.
// Opening also counts as the `open` starter task and leaves the note with the pet.
TEST(LiveHeldItems, ANoteOpensInThePeekWindowAndStaysHeld) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    held->holdNote("Call the vet", miso);
    ASSERT_NE(held->heldItem(miso), nullptr);
    const core::Uuid note = held->heldItem(miso)->id;
    std::vector<scene::PetMenuItem> rows = held->heldMenuItems(miso);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].id(), "held.open");
    rows[0].run();
    EXPECT_EQ(rig.peeked, std::vector{note});
    EXPECT_TRUE(rig.shell.opened.empty());
    EXPECT_NE(held->heldItem(miso), nullptr);
    EXPECT_EQ(rig.starters, std::vector{StarterTask::open});
    EXPECT_EQ(held->stageHeldMenu(miso)->sections().at(0).at(0).id(), "held.open");
}

// Opening is capped at 10 files: with 12 held, f0 to f9 open and f10 and f11 do not.
TEST(LiveHeldItems, OpensTheFirstTenFilesAndLetsGoWhenAllAreGone) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    Folder folder;
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) files.push_back(folder.file("f" + std::to_string(i) + ".txt", "x"));
    auto held = rig.start();
    rig.clipboard->content = {.files = files};
    ASSERT_TRUE(held->holdCopied(miso));
    held->openHeld(held->heldItem(miso)->id);
    EXPECT_EQ(rig.shell.opened, std::vector(files.begin(), files.begin() + 10));

    for (const auto& f : files) std::filesystem::remove(f);
    // `reveal` and `openHeld` treat vanished files differently: both find nothing, but only the
    // second one ends the holding. The order matters, since the item must still be there for the
    // second call.
    held->reveal(held->heldItem(miso)->id);
    EXPECT_EQ(rig.stage.lastLine(), "held.gone");
    ASSERT_NE(held->heldItem(miso), nullptr) << "showing vanished files keeps the item";
    held->openHeld(held->heldItem(miso)->id);
    EXPECT_EQ(held->heldItem(miso), nullptr) << "opening them lets go";
}

// The scheme decides, whatever its letter case: the web link in capitals opens, while the mail and
// file links do not.
TEST(LiveHeldItems, OpensOnlyWebLinks) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    struct Case {
        std::string text;
        bool opens;
    };
    const std::vector<Case> cases{{"HTTPS://example.org/a", true}, {"mailto:someone@example.org", false},
                                  {"file:///etc/passwd", false}};
    for (const auto& c : cases) {
        HeldItem link = clipboard::textItem(c.text, miso, rig.f.clock->now());
        // The kind is forced to link, so the refusal has to come from `openHeld` and not from how
        // the text was classified.
        link.kind = HeldItem::Kind::link;
        held->hold(link);
        rig.shell.links.clear();
        held->openHeld(link.id);
        EXPECT_EQ(rig.shell.links.size(), c.opens ? 1u : 0u) << c.text;
        // The pet must be empty-handed again before the next case gives it another item.
        held->release(link.id);
    }
}

// The strain follows the time held, and complaints depend on it. At 60 minutes the load is past
// the first threshold of 30 and short of the second at 90, so the first complaint is due.
TEST(LiveHeldItems, ComplainsAsTheLoadGetsHeavy) {
    Rig rig;
    const auto miso = rig.f.add("Miso");
    auto held = rig.start();
    const std::string medium(300, 'x'); // a medium text: thresholds at 30, 90 and 240 minutes
    rig.clipboard->content = {.text = medium};
    ASSERT_TRUE(held->holdCopied(miso));
    const auto start = rig.f.clock->now();
    // Taking the text already made the pet speak. The lists are cleared so that index 0 below is
    // the first complaint.
    rig.stage.said.clear();
    rig.stage.loudness.clear();

    rig.quiet = true;
    held->heldTick(start.adding(60 * 60));
    EXPECT_NEAR(rig.stage.strains.at(miso), 0.35, 1e-9) << "the strain shows even while pets keep quiet";
    EXPECT_TRUE(rig.stage.said.empty());
    rig.quiet = false;

    // The same moment is ticked again. The complaint still comes, so the quiet tick did not use it
    // up.
    held->heldTick(start.adding(60 * 60));
    ASSERT_EQ(rig.stage.said.size(), 1u);
    EXPECT_EQ(rig.stage.said[0], (std::pair<core::Uuid, std::string>{miso, "held.complain.1"}));
    EXPECT_NEAR(rig.stage.loudness[0], 0.2975, 1e-9);
    EXPECT_EQ(rig.stage.emotes[0].first, core::Mood::sad);
    const auto& item = *held->heldItem(miso);
    EXPECT_EQ(item.complained, 1);
    // The next complaint is due 426.3 seconds after this one. The tick one minute later falls
    // before that and must stay silent.
    EXPECT_NEAR(item.nextComplaint->since(start.adding(60 * 60)), 426.3, 1e-6) << "the shortest draw of the gap";

    held->heldTick(start.adding(61 * 60));
    EXPECT_EQ(rig.stage.said.size(), 1u) << "not due yet";
    EXPECT_EQ(rig.start()->heldItem(miso)->complained, 1) << "the tick stores what it changed";

    // The key depends on the arguments alone, random draws included, so fixed numbers replace the
    // rig. A huge load gets its own line with 0.1 as the last argument and a numbered one in the
    // call with 0.5.
    EXPECT_EQ(LiveHeldItems::complaintKey(2, 0.9, stage::HeldWeight::light, 0.9), "held.complain.4");
    EXPECT_EQ(LiveHeldItems::complaintKey(2, 0.5, stage::HeldWeight::huge, 0.1), "held.complain.big");
    EXPECT_EQ(LiveHeldItems::complaintKey(5, 0.5, stage::HeldWeight::huge, 0.5), "held.complain.3");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
