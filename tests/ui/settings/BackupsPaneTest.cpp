/*
 * Runs the Backups tab of an on-screen settings window against a scripted backup service, checking
 * the buttons, messages and state that follow. A test gives the service its starting fields, opens
 * the tab through `BackupsTab`, clicks items by name, then compares what the pane shows with what
 * the service recorded. Fields such as `newPassword` and `reentryTaken` stand for the user's
 * answers, so they are changed between clicks to play a refusal and then a success on the same
 * open tab. The steps inside a test build on one another and can't be reordered freely.
 */
#include "ui/fixtures/SettingsOnScreen.hpp"
#include "ui/router/SettingsTab.hpp"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::SettingsOnScreen;
using app::BackupProtection;

// Gives one encrypted backup followed by `plain` unencrypted ones, so `mixed(2)` holds three files
// of which two are unprotected.
std::vector<persistence::BackupFile> mixed(int plain) {
    std::vector<persistence::BackupFile> files{
        {.url = "/b/zida-2026-12-19.kobblebak", .date = core::Date::fromSeconds(1797672600), .bytes = 5'400'000, .encrypted = true}};
    // The index becomes the last digit of the day in the name, so it has to stay a single digit.
    // Up to eight plain files are all older than the encrypted one: the eighth is 7 × 86,400 =
    // 604,800 seconds after the first, the encrypted one 672,600.
    for (int i = 0; i < plain; ++i) {
        files.push_back({.url = "/b/zida-2026-12-1" + std::to_string(i) + ".sqlite",
                         .date = core::Date::fromSeconds(1797000000 + i * 86400.0), .bytes = 5'000'000});
    }
    return files;
}

struct BackupsTab {
    explicit BackupsTab(render::AppearanceChoice look = render::AppearanceChoice::light) : settings(look) {}
    SettingsOnScreen settings;

    // The service must have its starting state before this call. Settling after the show means
    // later lookups read the pane once it has come to rest.
    bool open() {
        if (!settings.show(SettingsTab::backups)) return false;
        settings.screen.settle();
        return true;
    }
    // An item that doesn't exist counts as not shown, so the pane may either hide an item or leave
    // it out.
    bool shown(const QString& name) const {
        const QQuickItem* item = settings.screen.find(name);
        return item && item->isVisible();
    }
    // A missing item reads as empty text, so compare against the full expected wording rather than
    // against an empty string to prove an item is there.
    QString text(const QString& name) const {
        const QQuickItem* item = settings.screen.find(name);
        return item ? item->property("text").toString() : QString();
    }
    // The result is that of the click itself, kept while the screen settles, so what the click
    // caused can be checked straight after the call.
    bool click(const QString& name) {
        const bool clicked = settings.click(name);
        settings.screen.settle();
        return clicked;
    }
    // Visibility is checked first because a hidden message item may still hold text; an empty
    // result means the user sees no message.
    QString note() const { return shown("backupsMessage") ? text("backupsMessage") : QString(); }
};

// The count of unprotected backups depends on state and files together: it is expected with
// protection on and three plain files, but not with none, nor while protection is off or paused
// although plain files exist.
TEST(BackupsPane, EachProtectionStateOffersItsOwnButtons) {
    struct Case {
        const char* what;
        BackupProtection protection;
        int plain;
        std::vector<const char*> shownButtons;
        // A name in neither list isn't checked for that row, as with `protectionPaused` while
        // protection is off. A new button has to be added to the rows where it matters.
        std::vector<const char*> hidden;
    };
    for (const auto& [what, protection, plain, shownButtons, hidden] : std::vector<Case>{
             {"off", BackupProtection::off, 2, {"setPassword"}, {"changePassword", "enterPassword", "protectionOff", "unprotectedCount"}},
             {"on, nothing plain", BackupProtection::on, 0, {"changePassword", "protectionOff"},
              {"setPassword", "enterPassword", "unprotectedCount", "protectionPaused"}},
             {"on, three plain", BackupProtection::on, 3, {"changePassword", "protectionOff", "unprotectedCount", "removeUnprotected"},
              {"enterPassword"}},
             {"paused", BackupProtection::paused, 1, {"protectionPaused", "enterPassword", "protectionOff"},
              {"changePassword", "setPassword", "unprotectedCount"}},
         }) {
        BackupsTab tab;
        tab.settings.backupService.protectionState = protection;
        tab.settings.backupService.files = mixed(plain);
        ASSERT_TRUE(tab.open()) << what;
        for (const char* name : shownButtons) EXPECT_TRUE(tab.shown(name)) << what << ": " << name;
        for (const char* name : hidden) EXPECT_FALSE(tab.shown(name)) << what << ": " << name;
        // `mixed(3)` holds four files, and the sentence says three because the encrypted one isn't
        // counted.
        if (plain == 3) {
            EXPECT_EQ(tab.text("unprotectedCount"), "3 older backups aren't protected.") << what;
        }
    }
}

// For both looks, one tab goes through setting a password, removing the plain files and turning
// protection off, each step starting from the state the previous one left. A second tab then
// covers entering the password again.
TEST(BackupsPane, APasswordSetTurnedOffOrEnteredAgainSaysSo) {
    for (const auto look : {render::AppearanceChoice::light, render::AppearanceChoice::dark}) {
        BackupsTab tab(look);
        tab.settings.backupService.files = mixed(2);
        ASSERT_TRUE(tab.open());
        // No `newPassword` has been given yet, so this click plays a prompt that was cancelled.
        ASSERT_TRUE(tab.click("setPassword"));
        EXPECT_TRUE(tab.settings.backupService.protectedWith.empty()) << "a cancelled prompt changes nothing";
        EXPECT_EQ(tab.note(), "");

        // The next click on `setPassword` gets this as its answer. `protectedWith` then holds
        // exactly one entry, which also shows that the cancelled click added none.
        tab.settings.backupService.newPassword = "correct horse";
        ASSERT_TRUE(tab.click("setPassword"));
        EXPECT_EQ(tab.settings.backupService.protectedWith, std::vector<std::string>{"correct horse"});
        EXPECT_EQ(tab.note(), "Backups and exports are now locked with your password.");
        // Setting a password leaves the two existing plain files as they are, so the offer to
        // remove them appears.
        EXPECT_TRUE(tab.shown("removeUnprotected"));
        tab.settings.screen.keep(look == render::AppearanceChoice::light ? "backups-protected" : "backups-protected-dark");

        // The first click only raises the question. The counter is read between the two clicks: 0
        // before `confirmYes`, then 2 of the three files.
        ASSERT_TRUE(tab.click("removeUnprotected"));
        EXPECT_EQ(tab.settings.backupService.unprotectedRemoved, 0) << "it asks first";
        ASSERT_TRUE(tab.click("confirmYes"));
        EXPECT_EQ(tab.settings.backupService.unprotectedRemoved, 2);
        EXPECT_EQ(tab.note(), "Removed 2 backups that weren't protected.");

        ASSERT_TRUE(tab.click("protectionOff"));
        EXPECT_EQ(tab.settings.backupService.protectionState, BackupProtection::on) << "it asks first";
        ASSERT_TRUE(tab.click("confirmYes"));
        EXPECT_EQ(tab.settings.backupService.protectionState, BackupProtection::off);
        EXPECT_EQ(tab.note(), "New backups and exports are plain files again.");
    }

    // A fresh tab is needed here, as the paused state has to be in place before the pane opens.
    BackupsTab tab;
    tab.settings.backupService.protectionState = BackupProtection::paused;
    tab.settings.backupService.reentryTaken = false;
    // The pane is expected to show the service's refusal word for word.
    tab.settings.backupService.reentryRefusal = "That password doesn't open your latest protected backup. Try again.";
    ASSERT_TRUE(tab.open());
    tab.settings.screen.keep("backups-paused");
    ASSERT_TRUE(tab.click("enterPassword"));
    EXPECT_EQ(tab.note(), "That password doesn't open your latest protected backup. Try again.") << "the last refusal stays";
    // Changing the answer on the open tab shows that a later success replaces the refusal still on
    // display.
    tab.settings.backupService.reentryTaken = true;
    ASSERT_TRUE(tab.click("enterPassword"));
    EXPECT_EQ(tab.note(), "Backups are protected again.");
}

// While protection is paused an export could only be plain: the password is asked for first, and
// without it the word is beside the button the user pressed.
TEST(BackupsPane, APausedLockAsksForThePasswordBeforeAnExport) {
    BackupsTab tab;
    tab.settings.backupService.protectionState = BackupProtection::paused;
    tab.settings.backupService.reentryTaken = false;
    ASSERT_TRUE(tab.open());
    ASSERT_TRUE(tab.click("exportData"));
    EXPECT_TRUE(tab.shown("exportNote"));
    EXPECT_EQ(tab.text("exportNote"), "Exports are locked with your backup password: enter it to export.");
    // The refusal belongs to the export button's own note, so the pane's general message must stay
    // empty.
    EXPECT_EQ(tab.note(), "");
    tab.settings.screen.keep("backups-export-refused");

    // One accepted password does two things here: protection goes from paused back to on, and the
    // export the user asked for is carried out without another click.
    tab.settings.backupService.reentryTaken = true;
    ASSERT_TRUE(tab.click("exportData"));
    EXPECT_EQ(tab.settings.backupService.protectionState, BackupProtection::on);
    EXPECT_EQ(tab.text("exportNote"), "Saved.");
}

// The switch is enabled in one row alone, a ready folder while online. The same ready folder
// offline disables it and changes the note, so status and connection have to be varied separately.
TEST(BackupsPane, TheCloudSwitchWorksOnlyWithAReachableFolderOnline) {
    using Status = app::CloudBackupStatus;
    struct Case {
        Status status;
        bool online;
        bool switchable;
        // Whether the one-time look is offered; that is expected only while the cloud waits for
        // Online mode.
        bool look;
        const char* note;
    };
    for (const auto& [status, online, switchable, look, note] : std::vector<Case>{
             {Status::unsupported, true, false, false, "Pick a folder your own sync client keeps in the cloud, and Kobble copies each backup there. Backups on this computer and Export my data work as usual."},
             {Status::waitingForOnline, false, false, true, "Cloud copies wait for Online mode. You can still look for backups in the folder once; nothing is turned on."},
             {Status::checking, true, false, false, "Looking in the cloud folder…"},
             {Status::unreachable, true, false, false, "Kobble can't reach the cloud folder. Check that it is there and that your sync client is running."},
             {Status::ready, false, false, false, "The cloud folder is ready. New copies are only made in Online mode."},
             {Status::ready, true, true, false, "The cloud folder is ready. Backups found there are listed with a cloud."},
         }) {
        BackupsTab tab;
        tab.settings.backupService.cloud = status;
        tab.settings.doors.online = online;
        ASSERT_TRUE(tab.open());
        EXPECT_EQ(tab.text("cloudNote"), note);
        // The switch is disabled rather than removed, so the item has to exist in every state for
        // this dereference.
        EXPECT_EQ(tab.settings.screen.find("cloudCopies")->isEnabled(), switchable) << note;
        EXPECT_EQ(tab.shown("lookInCloud"), look) << note;
        if (look) {
            ASSERT_TRUE(tab.click("lookInCloud"));
            EXPECT_EQ(tab.settings.backupService.cloudLooks, 1);
        }
    }

    BackupsTab tab;
    // This presets the folder the chooser returns. The choice must reach both the stored setting
    // and the label on the pane.
    tab.settings.around.chosen = std::optional<std::string>("/home/u/Nextcloud/Kobble");
    ASSERT_TRUE(tab.open());
    ASSERT_TRUE(tab.click("chooseCloudFolder"));
    EXPECT_EQ(tab.settings.doors.settings.cloudBackupFolder, "/home/u/Nextcloud/Kobble");
    EXPECT_EQ(tab.text("cloudFolder"), "/home/u/Nextcloud/Kobble");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
