/*
 * Drives the recovery window and the sheet for bringing a household over with clicks and keys, and
 * checks what reaches the fake backups and surroundings. Each case fills the fakes of a Recovering
 * first, opens a window with show, then acts on items found by object name. Restores and imports
 * take two steps: a button sets the model's confirming(), and only confirmYes fills restored or
 * imported. A change made to the fakes while the window is open is passed on with told(). Cases
 * that loop over the appearances build a new Recovering for each, so records start empty, and keep
 * pictures under separate names.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/FakeBackups.hpp"
#include "ui/fixtures/FakeSettingsSurroundings.hpp"
#include "ui/fixtures/Recovering.hpp"
#include "ui/fixtures/SettingsOnScreen.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/settings/RecoveryViews.hpp"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

using test::backups;
using test::Recovering;

// Presses Tab until `wanted` has the keyboard, at most `presses` times.
bool tabTo(Recovering& r, const QQuickItem* wanted, int presses) {
    QQuickWindow* window = r.settings.screen.window;
    // The focus is compared before each press, so no key is sent if the item already has it and
    // the walk stops on the first match. With a limit of 1, an extra stop between two rows makes
    // the walk fail, which walkRows relies on.
    for (int press = 0; press < presses && window->activeFocusItem() != wanted; ++press) r.settings.screen.key(Qt::Key_Tab);
    // Asked again because the loop also ends when the presses run out, and the last press may have
    // been the one that landed.
    return window->activeFocusItem() == wanted;
}

// Tab reaches the first `count` rows' "Restore…" one after another, each in sight in `scroll`.
void walkRows(Recovering& r, const QQuickItem& scroll, int count) {
    for (int i = 0; i < count; ++i) {
        QQuickItem* row = r.settings.screen.find(QStringLiteral("backup-%1").arg(i));
        // A failed ASSERT leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_NE(row, nullptr) << i;
        // The rows' buttons share one object name, so the search is kept within this row.
        const QQuickItem* restore = r.settings.screen.find(QStringLiteral("restore"), row);
        // The first row after the buttons above the list, then each row with one press.
        ASSERT_TRUE(tabTo(r, restore, i == 0 ? 3 : 1)) << "row " << i;
        // The rectangle is in the coordinates of `scroll` itself, so 0 is its upper edge and its
        // height the lower one. In a list 176 high, a button from 150 to 174 passes, while one
        // from 160 to 184 is partly cut off and fails.
        const QRectF seen = restore->mapRectToItem(&scroll, restore->boundingRect());
        EXPECT_GE(seen.top(), 0) << "row " << i;
        EXPECT_LE(seen.bottom(), scroll.height()) << "row " << i;
    }
}

TEST(StorageRecoveryView, ListsEveryBackupAndRestoresOneAfterAYes) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        Recovering r(look);
        r.backups.files = backups(30);
        // A waiting restore is what brings up keepCurrent, checked below; without it the button is
        // absent.
        r.surroundings.restoreWaiting = true;
        ASSERT_NE(r.show(RecoveryViews::recoveryWindow), nullptr);
        r.settings.screen.keep(look == render::AppearanceChoice::light ? "recovery-30-backups" : "recovery-30-backups-dark");
        // Rows count from 0, so the last of 30 backups is backup-29.
        EXPECT_NE(r.settings.screen.find(QStringLiteral("backup-29")), nullptr) << "no cap as in the settings pane";
        EXPECT_EQ(r.problem(), QString::fromStdString(*r.surroundings.household.storageProblem)) << "the model's problem until the window has its own";
        EXPECT_NE(r.settings.screen.find(QStringLiteral("keepCurrent")), nullptr);
        // Two neighbouring rows whose files lie in different places, so a symbol that was the same
        // for every row would be noticed.
        for (const auto& [name, symbol] : {std::pair{"backup-2", "cloud"}, std::pair{"backup-3", "externaldrive"}}) {
            const QQuickItem* where = r.settings.screen.find(QStringLiteral("where"), r.settings.screen.find(QString::fromLatin1(name)));
            ASSERT_NE(where, nullptr) << name;
            EXPECT_EQ(where->property("name").toString(), symbol) << name << ": a copy in the cloud folder shows a cloud";
        }

        // Row 3 shows the file named zida-3, so the path compared at the end proves that the
        // clicked row, and not its neighbour, was restored.
        QQuickItem* row = r.settings.screen.find(QStringLiteral("backup-3"));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(r.settings.screen.click(QStringLiteral("restore"), Qt::LeftButton, row));
        EXPECT_EQ(r.model.confirming(), "restore");
        EXPECT_TRUE(r.backups.restored.empty()) << "the row waits for a yes";
        // Lets the question appear before its picture is taken.
        r.settings.screen.settle();
        r.settings.screen.keep(look == render::AppearanceChoice::light ? "recovery-confirm" : "recovery-confirm-dark");
        ASSERT_TRUE(r.settings.screen.click(QStringLiteral("confirmYes")));
        // Comparing the whole list also proves that the restore ran once and for no other file.
        EXPECT_EQ(r.backups.restored, std::vector<fs::path>{"/b/zida-3.sqlite"});
    }
}

// The keyboard reaches every backup of a long list: Tab walks the rows' "Restore…" in order, each
// scrolled into sight, Space asks to restore the row it is on, and Tab goes on to the link to
// support, which Return opens.
TEST(StorageRecoveryView, TabWalksEveryRowIntoSightAndGoesOnToSupport) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        Recovering r(look);
        r.backups.files = backups(30);
        QQuickWindow* window = r.show(RecoveryViews::recoveryWindow);
        ASSERT_NE(window, nullptr);
        auto& screen = r.settings.screen;
        const QQuickItem* scroll = screen.find(QStringLiteral("recoveryScroll"));
        ASSERT_NE(scroll, nullptr);
        // Leaves the keyboard on the button of the last row, backup-29, which the Space below then
        // presses.
        walkRows(r, *scroll, 30);
        screen.keep(look == render::AppearanceChoice::light ? "recovery-keyboard" : "recovery-keyboard-dark");
        screen.key(Qt::Key_Space);
        EXPECT_EQ(r.model.confirming(), "restore");
        // Cancelling also takes the question away, so Tab can walk the window again.
        ASSERT_TRUE(screen.click(QStringLiteral("confirmCancel")));
        EXPECT_TRUE(r.backups.restored.empty()) << "a no restores nothing";

        const QQuickItem* link = screen.find(QStringLiteral("contactSupport"));
        ASSERT_NE(link, nullptr);
        // The limit leaves room for wherever the focus lands after the question closes: passing
        // all 30 rows again would still leave 10 presses.
        ASSERT_TRUE(tabTo(r, link, 40)) << "Tab reaches the link";
        screen.keep(look == render::AppearanceChoice::light ? "recovery-support" : "recovery-support-dark");
        screen.key(Qt::Key_Return);
        EXPECT_EQ(r.surroundings.opened, std::vector<std::string>{Recovering::website});
    }
}

// "Contact support" stays open while a household is being put in place, and is left out where no
// website is configured.
TEST(StorageRecoveryView, SupportIsReachableWhileReplacingAndOnlyWithAWebsite) {
    {
        // The inner scope ends this window and its fakes before the second Recovering, which has
        // no website, is built.
        Recovering r;
        r.backups.replacing = true;
        ASSERT_NE(r.show(RecoveryViews::recoveryWindow), nullptr);
        // The import button is disabled in the same state in which the link below still answers a
        // click.
        EXPECT_FALSE(r.settings.screen.find(QStringLiteral("importHousehold"))->isEnabled());
        ASSERT_TRUE(r.settings.screen.click(QStringLiteral("contactSupport")));
        EXPECT_EQ(r.surroundings.opened, std::vector<std::string>{Recovering::website});
    }
    Recovering r(render::AppearanceChoice::light, std::nullopt);
    ASSERT_NE(r.show(RecoveryViews::recoveryWindow), nullptr);
    EXPECT_EQ(r.settings.screen.find(QStringLiteral("contactSupport")), nullptr);
    // Proves the window was drawn, so the link is missing because of the website and not because
    // everything is.
    EXPECT_NE(r.settings.screen.find(QStringLiteral("importHousehold")), nullptr);
}

TEST(StorageRecoveryView, ANewProblemBecomesTheNoteAndStaysWhenTheModelsGoes) {
    Recovering r;
    // Opened with no files and no waiting restore, so the empty-list note shows and keepCurrent
    // does not.
    ASSERT_NE(r.show(RecoveryViews::recoveryWindow), nullptr);
    EXPECT_NE(r.settings.screen.find(QStringLiteral("noBackups")), nullptr);
    EXPECT_EQ(r.settings.screen.find(QStringLiteral("keepCurrent")), nullptr) << "no restore waits";
    r.surroundings.household.storageProblem = "That backup does not contain a readable Kobble household. Nothing was replaced.";
    // The window is already open, so it learns of the changed record only through this call.
    r.told();
    EXPECT_EQ(r.problem(), QString::fromStdString(*r.surroundings.household.storageProblem));
    r.surroundings.household.storageProblem.reset();
    r.told();
    // Compared with the text written out, since storageProblem is empty by now and must not be
    // dereferenced.
    EXPECT_EQ(r.problem(), "That backup does not contain a readable Kobble household. Nothing was replaced.");

    // While a household is being put in place nothing else may start.
    r.backups.replacing = true;
    // The same window moves into the replacing state, without being opened again.
    r.told();
    EXPECT_NE(r.settings.screen.find(QStringLiteral("preparing")), nullptr);
    EXPECT_FALSE(r.settings.screen.find(QStringLiteral("importHousehold"))->isEnabled());
}

TEST(BringHouseholdSheet, AnExportIsImportedAfterAYesAndItsProblemShows) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        Recovering r(look);
        // The fixture starts with a storage problem; it is cleared so that the sheet opens without
        // a note and the one seen at the end can only come from the import.
        r.surroundings.household.storageProblem.reset();
        r.backups.files = backups(10);
        ASSERT_NE(r.show(RecoveryViews::bringWindow), nullptr);
        r.settings.screen.keep(look == render::AppearanceChoice::light ? "bring-household" : "bring-household-dark");
        const QQuickItem* list = r.settings.screen.find(QStringLiteral("bringBackups"));
        ASSERT_NE(list, nullptr);
        // Shared evenly, 176 gives each of four rows 44, while ten such rows would need 440.
        EXPECT_EQ(list->height(), 176) << "ten backups scroll in four rows' room";
        EXPECT_EQ(r.problem(), "");

        // The walk is measured against the short list and not the window, so each row must be
        // scrolled into those 176.
        walkRows(r, *list, 10);

        ASSERT_TRUE(r.settings.screen.click(QStringLiteral("chooseExport")));
        EXPECT_EQ(r.model.confirming(), "import");
        ASSERT_TRUE(r.settings.screen.click(QStringLiteral("confirmYes")));
        // The path is recorded although the import ends in a problem, so the attempt and its
        // outcome are checked apart.
        EXPECT_EQ(r.backups.imported, std::vector<fs::path>{"/home/u/Documents/Kobble export.json"});
        r.settings.screen.settle();
        EXPECT_EQ(r.problem(), "That file isn't a Kobble export.");
    }
}

// The cloud folder's note under the list: nothing at all before a folder is picked, else where
// the copies stand, with a look into the folder while offline.
TEST(BringHouseholdSheet, TheCloudNoteShowsOnceAFolderIsPicked) {
    using Status = app::CloudBackupStatus;
    // Measures the column that holds the title, and with it everything stacked in the sheet.
    const auto columnHeight = [](const Recovering& r) {
        return r.settings.screen.find(QStringLiteral("bringTitle"))->parentItem()->height();
    };
    qreal bare = 0;
    {
        Recovering r;
        r.surroundings.household.storageProblem.reset();
        ASSERT_NE(r.show(RecoveryViews::bringWindow), nullptr);
        EXPECT_EQ(r.settings.screen.find(QStringLiteral("bringCloud")), nullptr);
        // The height without a note, kept as the base for every case below.
        bare = columnHeight(r);
    }
    struct Case {
        Status status;
        bool look;
    };
    // Only waitingForOnline offers the look into the folder; the other three show the note alone.
    for (const auto& [status, look] : {Case{Status::waitingForOnline, true}, Case{Status::checking, false},
                                       Case{Status::unreachable, false}, Case{Status::ready, false}}) {
        for (const auto appearance : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
            Recovering r(appearance);
            r.surroundings.household.storageProblem.reset();
            r.backups.cloud = status;
            ASSERT_NE(r.show(RecoveryViews::bringWindow), nullptr);
            const QQuickItem* note = r.settings.screen.find(QStringLiteral("bringCloud"));
            ASSERT_NE(note, nullptr) << static_cast<int>(status);
            // The note may add its own height and 16, no more and no less. From a bare 300, a note
            // of 40 must give 356; had the absent note already taken room, the difference would
            // come out smaller.
            EXPECT_EQ(columnHeight(r), bare + note->height() + 16) << "the unpicked folder's note took no room";
            EXPECT_EQ(r.settings.screen.find(QStringLiteral("cloudNote"))->property("text").toString(), r.model.cloudNote());
            // Presence is turned into a bool, so a button that is missing and one that is there
            // too often both fail.
            EXPECT_EQ(r.settings.screen.find(QStringLiteral("lookInCloud")) != nullptr, look) << static_cast<int>(status);
            if (!look) continue;
            r.settings.screen.keep(appearance == render::AppearanceChoice::light ? "bring-household-cloud"
                                                                                 : "bring-household-cloud-dark");
            ASSERT_TRUE(r.settings.screen.click(QStringLiteral("lookInCloud")));
            EXPECT_EQ(r.backups.cloudLooks, 1);
        }
    }
}

TEST(BringHouseholdSheet, WithoutBackupsOrAChosenFileNothingIsAsked) {
    Recovering r;
    // An empty choice plays a chooser closed without picking a file.
    r.surroundings.chosen = std::optional<std::string>();
    ASSERT_NE(r.show(RecoveryViews::bringWindow), nullptr);
    EXPECT_EQ(r.settings.screen.find(QStringLiteral("bringBackups")), nullptr) << "no list without backups";
    ASSERT_TRUE(r.settings.screen.click(QStringLiteral("chooseExport")));
    EXPECT_EQ(r.model.confirming(), "") << "a cancelled choice raises no question";
    // Closing may delete the window, and a QPointer turns null then, where a plain pointer would
    // dangle in the checks below.
    QPointer<QQuickWindow> window = r.settings.screen.window;
    QTest::keyClick(window, Qt::Key_Escape);
    // Objects given to deleteLater go only when their event is delivered, so it is delivered here
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.settings.screen.window = nullptr; // nothing is drawn after it closed
    // Accepts a window that is deleted as well as one that is merely hidden.
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_EQ(r.settings.screen.router.window(std::string(RecoveryViews::bringWindow)), nullptr) << "Escape closes it";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
