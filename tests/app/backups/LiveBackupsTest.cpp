/*
 * Drives `LiveBackups` through a rig with real folders, a clock moved by hand and a recorded run,
 * and checks what ends up on disk, in the settings and in the password store. Work is mostly
 * queued: a test makes a request, calls `settle`, then looks at files and callbacks. Scripted
 * `answers` reply to the password prompts, and `asked` records the prompts shown. The clock begins
 * at noon on 8 January 2024, which the file names repeat, so advancing it by 60 seconds turns 1200
 * into 1201. Restores and imports end at a staged copy and a counted relaunch.
 */
#include "app/fixtures/BackupsRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/backups/Backups.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <thread>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using test::BackupsRig;

// What an operation told its caller: none while it has not answered.
using Told = std::optional<std::optional<std::string>>;
// The outer optional says that an answer came, the inner one holds its text, so
// `told(std::nullopt)` means answered without an error. `std::in_place` engages the outer one
// whatever the text is.
Told told(std::optional<std::string> text) { return Told(std::in_place, std::move(text)); }

// The daily backup's name carries the date alone and an asked-for one the minute as well, so both
// can lie in one folder on the same day.
const std::string today = "zida-2024-01-08.sqlite";
const std::string atNoon = "zida-2024-01-08-1200.sqlite";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An older backup file, `daysAgo` days old by its name and its modification time.
void olderBackup(const fs::path& folder, int daysAgo) {
    fs::create_directories(folder);
    // The name counts back from 31 December 2023: one day old gives zida-2023-12-30, seven give
    // zida-2023-12-24. Keep `daysAgo` below 22, from where the day would have a single digit and
    // no longer sort as a date.
    const fs::path file = folder / ("zida-2023-12-" + std::to_string(31 - daysAgo) + ".sqlite");
    std::ofstream(file) << "older";
    // The modification time goes by the real clock, the name by a fixed date; what both share is
    // that a larger `daysAgo` is older.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
}

TEST(LiveBackups, TheStartMakesTodaysBackupOnceAndTheHourlyCheckAddsOnlyAMissingCloudCopy) {
    BackupsRig r;
    // Building the rig already runs the start, which is why today's file exists before the test
    // asks for anything.
    EXPECT_EQ(BackupsRig::names(r.localFolder()), std::vector<std::string>{today});
    ASSERT_EQ(r.live->backups().size(), 1u) << "the start lists what it made";
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::unsupported) << "no cloud folder picked yet";

    // An unchanged time shows that the file was left alone; its name would be the same after a
    // rewrite.
    const auto written = fs::last_write_time(r.localFolder() / today);
    r.copiesToCloud();
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_EQ(fs::last_write_time(r.localFolder() / today), written) << "today's backup is not made again";
    EXPECT_EQ(BackupsRig::names(r.cloudFolder()), std::vector<std::string>{today}) << "but its cloud copy is added";
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::ready);
    EXPECT_EQ(r.live->backups().size(), 2u);
    EXPECT_FALSE(r.live->backups().front().inICloud) << "on equal dates this computer's copy comes first";
}

TEST(LiveBackups, TwoBackupsInOneMinuteShareOneNameAndTheCloudKeepsTheFirst) {
    BackupsRig r;
    r.copiesToCloud();
    ASSERT_TRUE(r.backupNow());
    const std::string first = contents(r.localFolder() / atNoon);
    // Sixty-four KiB of new data make the second snapshot differ from the first, so a comparison
    // of contents can tell which of them a folder holds.
    ASSERT_TRUE(r.f.db->values().set(std::string(64 * 1024, 'x'), "bulk"));
    // Thirty seconds stay within 12:00, so both asks lead to the same minute and the same file
    // name.
    r.f.clock->advance(30);
    ASSERT_TRUE(r.backupNow());

    EXPECT_EQ(BackupsRig::names(r.localFolder()), (std::vector<std::string>{atNoon, today}));
    EXPECT_NE(contents(r.localFolder() / atNoon), first) << "the second copy replaces the first";
    EXPECT_EQ(contents(r.cloudFolder() / atNoon), first) << "the cloud's name was taken: it keeps the first";
    EXPECT_FALSE(r.live->replacementInProgress());
}

TEST(LiveBackups, AFolderKeepsItsNewestSevenOnlyWhenABackupIsWrittenThere) {
    struct Case {
        const char* what;
        int older;
        bool todayExists;
        std::size_t kept;
    };
    // In the first two cases today's backup is written, so the folder is cut to seven: 7 + 1 loses
    // one, 6 + 1 loses none. In the third nothing is written, since today's file is there, and all
    // 8 + 1 = 9 stay.
    for (const auto& [what, older, todayExists, kept] :
         {Case{"seven older and today's new", 7, false, 7}, Case{"six older and today's new", 6, false, 7},
          Case{"eight older, today's already there", 8, true, 9}}) {
        BackupsRig r;
        // The start has made today's file; it is removed so that each case decides for itself
        // whether one is there.
        fs::remove(r.localFolder() / today);
        for (int day = 1; day <= older; ++day) olderBackup(r.localFolder(), day);
        if (todayExists) std::ofstream(r.localFolder() / today) << "made earlier today";
        r.live->dailyBackupIfNeeded();
        r.settle();
        const auto names = BackupsRig::names(r.localFolder());
        EXPECT_EQ(names.size(), kept) << what;
        EXPECT_NE(std::ranges::find(names, today), names.end()) << what;
        if (older == 7) {
            EXPECT_EQ(std::ranges::find(names, "zida-2023-12-24.sqlite"), names.end()) << "the oldest went";
        }
    }
}

// "Back up now" asked for again while its backup is made is that same backup: every ask hears how
// it went, made or not, and no second copy is written.
TEST(LiveBackups, ABackupAskedForAgainWhileOneIsMadeHearsHowThatOneWent) {
    for (const bool paused : {false, true}) {
        BackupsRig r;
        // Turning the setting on without saving a password gives the paused state, in which a
        // backup is refused.
        if (paused) r.f.setSettings([](AppSettings& settings) { settings.encryptBackups = true; });
        const auto before = BackupsRig::names(r.localFolder());
        std::vector<bool> heard;
        // Both asks are made before `settle` lets the first one finish; a `settle` between them
        // would make the second ask a backup of its own.
        r.live->backupNow([&heard](bool made) { heard.push_back(made); });
        r.live->backupNow([&heard](bool made) { heard.push_back(made); });
        r.settle();
        EXPECT_EQ(heard, std::vector<bool>(2, !paused)) << "paused " << paused;
        EXPECT_EQ(BackupsRig::names(r.localFolder()).size(), before.size() + (paused ? 0 : 1)) << "paused " << paused;
        EXPECT_FALSE(r.live->replacementInProgress());
        EXPECT_TRUE(r.backupNow() != paused) << "a later ask makes its own";
    }
}

TEST(LiveBackups, WhileProtectionIsPausedNoBackupIsMadeAtAll) {
    BackupsRig r;
    // With today's file gone the daily check has a reason to write, so an empty folder afterwards
    // shows that the pause stopped it and not a backup already made.
    fs::remove(r.localFolder() / today);
    r.f.setSettings([](AppSettings& settings) { settings.encryptBackups = true; });
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);
    EXPECT_FALSE(r.backupNow());
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_TRUE(BackupsRig::names(r.localFolder()).empty()) << "never a plain copy in place of a locked one";
    EXPECT_FALSE(r.live->replacementInProgress());

    // A saved password alone ends the pause, since the setting is on already; the next daily check
    // then writes the sealed file for today.
    ASSERT_TRUE(r.passwords->save("correct horse"));
    EXPECT_EQ(r.live->protection(), BackupProtection::on);
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_EQ(BackupsRig::names(r.localFolder()), std::vector<std::string>{"zida-2024-01-08.kobblebak"});
}

TEST(LiveBackups, ANewPasswordIsAskedForUntilItIsLongEnoughAndTypedTheSameTwice) {
    // An e is one byte in UTF-8 and its combining accent two, so a letter takes three bytes and
    // `substr(3)` below drops exactly one. The seven letters left still have 14 code points, so
    // their refusal shows that whole characters are counted.
    const std::string accented = "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"; // 8 characters, 16 code points
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> typed;
        std::optional<std::string> chosen;
        std::vector<std::optional<std::string>> problems; // of each ask, in order
    };
    using namespace std::string_literals;
    // A typed text carries both entries with a NUL between them. The `s` suffix makes the literal
    // keep its NUL, where a plain pointer would end there. The pieces are split after `\0` because
    // `\012` in one literal would be read as a single octal escape. A text without exactly one NUL
    // ends the asking with no password and no message, as cancelling does.
    for (const auto& [what, typed, chosen, problems] : std::vector<Case>{
             {"seven characters, then eight", {"1234567\0"s "1234567", "12345678\0"s "12345678"}, "12345678",
              {std::nullopt, "Use at least 8 characters."}},
             {"eight accented letters", {accented + '\0' + accented}, accented, {std::nullopt}},
             {"seven accented letters", {accented.substr(3) + '\0' + accented.substr(3), std::nullopt}, std::nullopt,
              {std::nullopt, "Use at least 8 characters."}},
             {"two different entries", {"12345678\0"s "12345679", std::nullopt}, std::nullopt,
              {std::nullopt, "The two passwords weren't the same."}},
             {"a single entry", {"12345678"}, std::nullopt, {std::nullopt}},
             {"three entries", {"12345678\0"s "12345678\0"s "12345678"}, std::nullopt, {std::nullopt}},
             {"cancelled", {std::nullopt}, std::nullopt, {std::nullopt}},
         }) {
        BackupsRig r;
        r.run->answers.assign(typed.begin(), typed.end());
        // The outer optional tells whether the callback ran, the inner one whether a password was
        // chosen, so cancelling can be told from no answer at all.
        std::optional<std::optional<std::string>> got;
        r.live->askNewPassword([&got](std::optional<std::string> password) { got = password; });
        // No `settle` comes before this check: the answer has to arrive during the call itself.
        ASSERT_TRUE(got.has_value()) << what;
        EXPECT_EQ(*got, chosen) << what;
        std::vector<std::optional<std::string>> seen;
        // `std::get` throws if a prompt is of another kind, so this also checks that each ask was
        // for a new password.
        for (const auto& prompt : r.run->asked) seen.push_back(std::get<BackupPasswordPrompt::Set>(prompt.ask).problem);
        EXPECT_EQ(seen, problems) << what;
        // Asking only hands the password back; turning protection on is left to `protectBackups`.
        EXPECT_EQ(r.live->protection(), BackupProtection::off) << what;
    }
}

TEST(LiveBackups, ProtectionSealsNewBackupsAndOffersToRemoveThePlainOnes) {
    BackupsRig r;
    Told refused;
    r.live->protectBackups("short", [&refused](auto text) { refused = text; });
    EXPECT_EQ(refused, told("Use at least 8 characters."));
    EXPECT_EQ(r.live->protection(), BackupProtection::off);

    r.copiesToCloud();
    ASSERT_TRUE(r.backupNow()); // a plain one here and in the cloud
    r.f.clock->advance(120);
    r.live->protectBackups("correct horse", [&refused](auto text) { refused = text; });
    r.settle();
    EXPECT_EQ(refused, told(std::nullopt));
    EXPECT_EQ(r.live->protection(), BackupProtection::on);
    EXPECT_TRUE(r.f.model->settings().encryptBackups);
    EXPECT_TRUE(persistence::Sealed::isSealedFile(r.localFolder() / "zida-2024-01-08-1202.kobblebak"));
    // Two plain files lie here, today's and the one from 12:00, and one in the cloud. The sealed
    // backup from 12:02 is not counted.
    EXPECT_EQ(r.live->unprotectedBackups().size(), 3u) << "today's and the asked-for one, here and in the cloud";

    std::optional<int> removed;
    r.live->removeUnprotected([&removed](int count) { removed = count; });
    r.settle();
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(BackupsRig::names(r.localFolder()), std::vector<std::string>{"zida-2024-01-08-1202.kobblebak"});
    EXPECT_EQ(BackupsRig::names(r.cloudFolder()), std::vector<std::string>{"zida-2024-01-08-1202.kobblebak"});
    EXPECT_TRUE(r.live->unprotectedBackups().empty());
}

TEST(LiveBackups, APasswordEnteredAgainMustOpenTheNewestLockedBackup) {
    BackupsRig r;
    r.live->protectBackups("correct horse", [](auto) {});
    r.settle();
    r.passwords->clear(); // the keyring lost it
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);

    Told answer;
    // This password has twelve characters, so length alone would let it pass; the sealed backup
    // from 12:00 is what refuses it.
    r.live->reenterPassword("wrong horse!", [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told("That password doesn't open your latest protected backup. Try again."));
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);

    r.f.clock->advance(60);
    r.live->reenterPassword("correct horse", [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told(std::nullopt));
    EXPECT_EQ(r.live->protection(), BackupProtection::on);
    EXPECT_TRUE(fs::exists(r.localFolder() / "zida-2024-01-08-1201.kobblebak")) << "a locked backup follows";

    r.live->turnOffProtection();
    r.settle();
    EXPECT_EQ(r.live->protection(), BackupProtection::off);
    EXPECT_FALSE(r.passwords->load()->has_value()) << "the keyring forgets it";
}

// With no locked backup to try it on, a password is taken as typed: one the seal would refuse
// would make every later backup fail.
TEST(LiveBackups, APasswordTooShortToSealWithIsRefusedWhenEnteredAgain) {
    BackupsRig r;
    r.f.setSettings([](AppSettings& settings) { settings.encryptBackups = true; });
    ASSERT_EQ(r.live->protection(), BackupProtection::paused);
    Told answer;
    r.live->reenterPassword("horse", [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told("Use at least 8 characters."));
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);
    EXPECT_FALSE(r.passwords->load()->has_value());

    r.live->reenterPassword("correct horse", [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told(std::nullopt));
    EXPECT_TRUE(fs::exists(r.localFolder() / "zida-2024-01-08-1200.kobblebak"));
}

// The copy a restore keeps of the household it replaced is written at the start, before the
// password can be read: it is sealed once protection is on with the password at hand.
TEST(LiveBackups, ASafetyCopyARestoreLeftIsSealedOnceThePasswordIsAtHand) {
    BackupsRig r;
    r.live->protectBackups("correct horse", [](auto) {});
    r.settle();
    r.passwords->clear();
    // Leaves a snapshot under a safety copy's prefix, as a restore would; the last digit and the
    // random UUID keep two copies apart.
    const auto safetyCopy = [&r](int n) {
        const fs::path copy =
            r.localFolder() / (std::string(persistence::Backups::safetyCopyPrefix) + "170470000" +
                               std::to_string(n) + "-" + core::Uuid::random().text() + ".sqlite");
        EXPECT_TRUE(r.f.db->snapshots().write(copy));
        return copy;
    };
    const auto sealedAs = [](fs::path copy) {
        return copy.replace_extension(persistence::Sealed::backupExtension);
    };
    // An existing sealed file is not enough: it has to open with the password, which shows that it
    // was sealed with the right one and written whole.
    const auto opens = [&sealedAs](const fs::path& copy) {
        const std::string sealed = contents(sealedAs(copy));
        return persistence::Sealed::open(
                   std::span(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()),
                   "correct horse")
            .has_value();
    };

    const fs::path first = safetyCopy(1);
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_TRUE(fs::exists(first)) << "paused: there is no password to seal it with";
    // Entering the password again is enough to seal a waiting copy; no daily check has to be asked
    // for.
    r.live->reenterPassword("correct horse", [](auto) {});
    r.settle();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(opens(first));

    // The second copy goes the other way: the password is there already, and the daily check alone
    // has to pick the copy up.
    const fs::path second = safetyCopy(2);
    r.live->dailyBackupIfNeeded(); // as at the start after a restore
    r.settle();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(opens(second));
    EXPECT_TRUE(
        std::ranges::none_of(r.live->unprotectedBackups(), [&](const persistence::BackupFile& backup) {
            return backup.url.filename().string().starts_with(persistence::Backups::safetyCopyPrefix);
        }));
}

TEST(LiveBackups, EnteringThePasswordAgainAsksUntilOneOpensTheNewestLockedBackup) {
    BackupsRig r;
    r.live->protectBackups("correct horse", [](auto) {});
    r.settle();
    r.passwords->clear();
    struct Case {
        const char* what;
        std::deque<std::optional<std::string>> typed;
        bool taken;
        std::optional<std::string> refused;
        std::size_t asks;
    };
    // The cases share one rig and their order matters: the first two end without a password taken
    // and leave protection paused for the next, the third turns it on, which the check after the
    // loop relies on.
    for (const auto& [what, typed, taken, refused, asks] : std::vector<Case>{
             {"cancelled at once", {std::nullopt}, false, std::nullopt, 1},
             {"wrong, then cancelled", {"wrong horse!", std::nullopt}, false,
              "That password doesn't open your latest protected backup. Try again.", 2},
             {"wrong, then right", {"wrong horse!", "correct horse"}, true, std::nullopt, 2},
         }) {
        r.run->asked.clear();
        r.run->answers = typed;
        std::optional<std::pair<bool, std::optional<std::string>>> ended;
        r.live->reenterAsking([&ended](bool yes, std::optional<std::string> text) { ended.emplace(yes, std::move(text)); });
        r.settle();
        ASSERT_TRUE(ended) << what;
        EXPECT_EQ(ended->first, taken) << what;
        // Cancelling after a wrong password hands on the last refusal; cancelling at once, or
        // succeeding in the end, gives no text.
        EXPECT_EQ(ended->second, refused) << what;
        ASSERT_EQ(r.run->asked.size(), asks) << what;
        // `Reenter{false}` is the first ask and `Reenter{true}` one after a refusal, as the order
        // of the recorded prompts shows.
        EXPECT_EQ(r.run->asked.front(), (BackupPasswordPrompt{BackupPasswordPrompt::Reenter{false}})) << what;
        if (asks > 1) {
            EXPECT_EQ(r.run->asked[1], (BackupPasswordPrompt{BackupPasswordPrompt::Reenter{true}})) << what;
        }
    }
    EXPECT_EQ(r.live->protection(), BackupProtection::on);
}

TEST(LiveBackups, ARestoreIsAskedForTheNextStartAndThisRunNeverSavesAgain) {
    BackupsRig r;
    const auto backup = r.live->backups().front();
    ASSERT_EQ(backup.url.filename(), today);
    r.live->restore(backup);
    r.live->restore(backup); // a second request while the first holds the lock
    r.settle();

    EXPECT_TRUE(r.run->asked.empty()) << "a plain backup asks for no password";
    // The marker's whole content is the path of the staged copy, so reading the file as text gives
    // the path directly, with no line end to strip.
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    EXPECT_EQ(staged.parent_path(), r.root / "Kobble");
    EXPECT_TRUE(staged.filename().string().starts_with(persistence::Backups::stagingPrefix))
        << "a copy of the backup waits, the backup itself untouched";
    EXPECT_TRUE(persistence::Backups::validateBackup(staged));
    // Two requests give one relaunch: the second was dropped, not queued.
    EXPECT_EQ(r.run->relaunches, 1);
    EXPECT_GE(r.run->ticksStopped, 1);
    EXPECT_TRUE(r.live->replacementInProgress()) << "nothing else starts before the program ends";
    EXPECT_TRUE(r.f.model->suppressSaves());

    // The way out writes nothing over what the next start restores.
    const auto pet = r.f.model->engine()->brain.household.zida.front().id;
    // The pet is renamed in memory after the restore was asked for. Its old name in the database
    // shows that neither the edit nor `stopLive` saved anything.
    r.f.model->adoption().rename(pet, "Changed");
    r.settle();
    r.f.model->stopLive();
    const auto stored = r.f.db->household().load();
    ASSERT_TRUE(stored && *stored);
    EXPECT_NE((*stored)->pet(pet)->name, "Changed");
}

TEST(LiveBackups, ARefusedRestoreLeavesTheRunAsItWas) {
    BackupsRig r;
    struct Case {
        const char* what;
        std::function<persistence::BackupFile(BackupsRig&)> backup;
        std::optional<std::string> error;
    };
    // Each case makes its backup through a function because it needs the rig's folders: it removes
    // a file or writes one and describes it. One rig serves all four in turn, so a refusal that
    // left the lock held would spoil the cases after it as well.
    for (const auto& [what, backup, error] : std::vector<Case>{
             {"deleted after it was listed",
              [](BackupsRig& rig) {
                  auto file = rig.live->backups().front();
                  fs::remove(file.url);
                  return file;
              },
              "That backup does not contain a readable Kobble household. Nothing was replaced."},
             {"not a database",
              [](BackupsRig& rig) {
                  const fs::path file = rig.localFolder() / "zida-2024-01-02.sqlite";
                  std::ofstream(file) << "not a database";
                  return persistence::BackupFile{.url = file};
              },
              "That backup does not contain a readable Kobble household. Nothing was replaced."},
             {"a database without pets",
              [](BackupsRig& rig) {
                  // The file is a real database written by the snapshot code, so it is the missing
                  // household that gets it refused, not its format.
                  const fs::path file = rig.localFolder() / "zida-2024-01-03.sqlite";
                  (void)persistence::AppDatabase::open(rig.root / "empty.sqlite")
                      .value()
                      ->snapshots()
                      .write(file);
                  return persistence::BackupFile{.url = file};
              },
              "That backup does not contain a readable Kobble household. Nothing was replaced."},
             {"a locked one whose prompt was cancelled",
              [](BackupsRig& rig) {
                  const fs::path file = rig.localFolder() / "zida-2024-01-01.kobblebak";
                  // No answer is scripted for this case, so the prompt counts as cancelled, which
                  // is the user's own choice and no error to report.
                  std::ofstream(file) << "KOBBLESEAL";
                  return persistence::BackupFile{.url = file, .encrypted = true};
              },
              std::nullopt},
         }) {
        r.live->restore(backup(r));
        r.settle();
        // The last case expects no error although the one before it left a text, so the old
        // message must not survive a new restore.
        EXPECT_EQ(r.f.model->storageError(), error) << what;
        EXPECT_FALSE(r.live->replacementInProgress()) << what;
        EXPECT_FALSE(persistence::Backups::hasPendingRestore()) << what;
        EXPECT_EQ(r.run->ticksStopped, 0) << what;
        EXPECT_FALSE(r.f.model->suppressSaves()) << what;
        EXPECT_EQ(r.run->relaunches, 0) << what;
        for (const auto& name : BackupsRig::names(r.root / "Kobble")) {
            EXPECT_FALSE(name.starts_with(persistence::Backups::stagingPrefix))
                << what << ": no staged copy stays";
        }
    }
}

// The household a restore brings back keeps what this computer chose: protection on with its
// password in the keyring, or off with the password forgotten.
TEST(LiveBackups, ARestoredHouseholdKeepsThisComputersChoiceOfProtection) {
    struct Case {
        const char* what;
        bool protectionNow;
    };
    for (const auto& [what, protectionNow] :
         {Case{"a backup from before the password, protection on now", true},
          Case{"a locked backup, protection turned off since", false}}) {
        BackupsRig r;
        r.live->protectBackups("correct horse", [](auto) {});
        r.settle();
        // The list runs newest first: the back is the plain backup made by the start, the front
        // the sealed one.
        const auto backup = protectionNow ? r.live->backups().back() : r.live->backups().front();
        ASSERT_EQ(backup.encrypted, !protectionNow) << what;
        if (!protectionNow) r.live->turnOffProtection();
        const auto bytes = contents(backup.url);
        // Needed just for the sealed backup: turning protection off made the store forget its
        // password, so the restore has to ask. The plain one needs no answer.
        r.run->answers = {"correct horse"};

        r.live->restore(backup);
        r.settle();
        ASSERT_EQ(r.run->relaunches, 1) << what;
        EXPECT_EQ(contents(backup.url), bytes) << what;
        const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
        const auto settings =
            persistence::AppDatabase::open(staged).value()->values().get("settings").value();
        ASSERT_TRUE(settings) << what;
        // The plain backup was made with the setting off, so finding it on means that the restore
        // wrote this computer's choice into the staged settings.
        EXPECT_EQ(AppSettings::readStored(*settings).encryptBackups, protectionNow) << what;
    }
}

// In storage recovery this computer's settings could not be read: nothing is imposed on the
// household restored.
TEST(LiveBackups, InStorageRecoveryARestoredHouseholdKeepsItsOwnProtection) {
    BackupsRig r;
    r.live->protectBackups("correct horse", [](auto) {});
    r.settle();
    const auto plain = r.live->backups().back();
    ASSERT_FALSE(plain.encrypted);
    test::NotedRun inRecovery(*r.f.model);
    inRecovery.recovering = true;
    // A second instance over the same rig, whose run reports recovery. It is not the rig's own
    // `live`, so the test drains its work directly before settling the rig.
    const auto recovering = r.make(inRecovery);
    recovering->restore(plain);
    recovering->drain();
    r.settle();
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    const auto settings = persistence::AppDatabase::open(staged).value()->values().get("settings").value();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(AppSettings::readStored(*settings).encryptBackups) << "as the backup was made";
}

TEST(LiveBackups, ABackupLockedWithAnOlderPasswordIsOpenedByAsking) {
    BackupsRig r;
    r.live->protectBackups("first password", [](auto) {});
    r.settle();
    const auto locked = r.live->backups().front();
    ASSERT_TRUE(locked.encrypted);
    // The minute in between gives the second password's backup its own name; at 12:00 it would
    // take the name of the file this test restores.
    r.f.clock->advance(60);
    r.live->protectBackups("second password", [](auto) {});
    r.settle();

    // The store now holds the second password, which does not open this file, so the user is
    // asked. The first answer is wrong too and leads to a second ask.
    r.run->answers = {"not it either", "first password"};
    r.live->restore(locked);
    r.settle();
    ASSERT_EQ(r.run->asked.size(), 2u);
    EXPECT_EQ(r.run->asked[0], (BackupPasswordPrompt{BackupPasswordPrompt::Unlock{LiveBackups::shownName(locked.date), true}}));
    EXPECT_EQ(r.run->relaunches, 1);
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    EXPECT_TRUE(staged.filename().string().starts_with(persistence::Backups::stagingPrefix));
    EXPECT_TRUE(persistence::Backups::validateBackup(staged)) << "the staged copy is the opened database";
}

TEST(LiveBackups, AnImportKeepsABackupFirstAndReplacesAWaitingRestore) {
    BackupsRig r;
    const fs::path exported = r.root / "export.json";
    std::ofstream(exported) << *r.f.db->exchange().exportJSON();
    // A restore is already waiting, with its marker written, before the import starts; the import
    // has to take over that marker.
    ASSERT_TRUE(persistence::Backups::requestRestore(r.live->backups().front().url));
    r.f.clock->advance(300);

    Told answer;
    r.live->importHousehold(exported, [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told(std::nullopt));
    EXPECT_TRUE(r.run->asked.empty()) << "a plain export asks for no password";
    EXPECT_TRUE(fs::exists(r.localFolder() / "zida-2024-01-08-1205.sqlite")) << "the household it replaces is kept";
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    EXPECT_TRUE(staged.filename().string().starts_with(persistence::Backups::stagingPrefix)) << "the import waits, not the restore";
    EXPECT_EQ(r.run->relaunches, 1);
}

TEST(LiveBackups, AnImportThatCannotGoAheadSaysWhyAndChangesNothing) {
    BackupsRig r;
    const fs::path notes = r.root / "notes.json";
    std::ofstream(notes) << R"({"list": [1, 2, 3]})";
    struct Case {
        const char* what;
        fs::path file;
        std::string answer;
    };
    // An export's outline with a household row that no household passes.
    const fs::path outline = r.root / "from the old laptop.json";
    std::ofstream(outline) << R"({"app": "Kobble", "format": 1, "household": [{"id": "nobody"}]})";
    // The files fail at three depths: one cannot be read, one is JSON but no export, and one looks
    // like an export but holds no household that can be read. Each gives its own text.
    for (const auto& [what, file, text] :
         {Case{"missing", r.root / "missing.json", "That file could not be read."},
          Case{"no export", notes, "That file isn't a Kobble export."},
          Case{"a household without pets", outline, "This file isn't a household export Kobble can read."}}) {
        Told answer;
        r.live->importHousehold(file, [&answer](auto told) { answer = told; });
        r.settle();
        // Both layers are checked: an answer came, and it carries a text, since success would
        // answer with none.
        ASSERT_TRUE(answer && *answer) << what;
        EXPECT_EQ(**answer, text) << what;
        EXPECT_FALSE(r.live->replacementInProgress()) << what;
        EXPECT_FALSE(persistence::Backups::hasPendingRestore()) << what;
        EXPECT_EQ(r.run->relaunches, 0) << what;
        for (const auto& name : BackupsRig::names(r.root / "Kobble")) {
            EXPECT_FALSE(name.starts_with(persistence::Backups::stagingPrefix)) << what << ": no staged household stays";
        }
    }
}

TEST(LiveBackups, AViewWatchingEachTimeItIsShownIsToldOnce) {
    BackupsRig r;
    int told = 0;
    // The same shared pointer is registered twice. Its identity is what makes the repeat visible,
    // since two `std::function` objects cannot be compared; counted twice, the refresh would give
    // 2.
    const auto watcher = std::make_shared<const std::function<void()>>([&told] { ++told; });
    r.live->watch(watcher);
    r.live->watch(watcher);
    r.live->refreshBackups();
    r.settle();
    EXPECT_EQ(told, 1);
}

TEST(LiveBackups, TheCloudStatusFollowsThePickedFolderTheModeAndOneLookWhileOffline) {
    BackupsRig r;
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::unsupported);
    r.f.setSettings([&r](AppSettings& settings) { settings.cloudBackupFolder = r.cloudFolder().string(); });
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::waitingForOnline) << "offline";
    r.live->lookInCloud();
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::checking);
    r.settle();
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::unreachable) << "not made by a listing while copies are off";
    fs::create_directories(r.cloudFolder());
    r.live->refreshBackups();
    r.settle();
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::ready);
    ASSERT_TRUE(r.backupNow());
    EXPECT_TRUE(BackupsRig::names(r.cloudFolder()).empty()) << "copies go only while online";
}

// The export and the search for exports read and write files on the backups' worker: the main
// thread hears of them through its queue, and a file there is replaced only when the user chose it.
TEST(LiveBackups, AnExportIsWrittenAndFoundOnTheWorker) {
    BackupsRig rig;
    const fs::path documents = rig.root / "Documents";
    fs::create_directories(documents);
    const fs::path file = documents / "Kobble export.json";
    std::thread::id namedOn;
    // The target is a function so that the worker, not the caller, works out the path; it notes
    // the thread it ran on for the check below.
    const auto target = [&namedOn, file] {
        namedOn = std::this_thread::get_id();
        return file;
    };
    using Written = std::optional<std::optional<fs::path>>;
    struct Case {
        const char* what;
        bool replace;
        Written written;
    };
    // The order matters: the first case creates the file that the other two find there. Without
    // `replace` the answer is engaged but empty, meaning told that nothing was written.
    for (const auto& [what, replace, expected] : {Case{"a new file", false, Written(file)},
                                                  Case{"a file there, not chosen", false, Written(std::in_place, std::nullopt)},
                                                  Case{"a file there, chosen", true, Written(file)}}) {
        Written written;
        rig.live->exportHousehold(target, replace, [&written](std::optional<fs::path> made) { written = made; });
        // The main queue is not run until `settle`, so `written` has to be empty here even if the
        // worker is done already.
        EXPECT_FALSE(written) << what << ": told through the main queue";
        rig.settle();
        EXPECT_EQ(written, expected) << what;
        EXPECT_NE(namedOn, std::this_thread::get_id()) << what;
    }
    EXPECT_NE(contents(file).find("\"Kobble\""), std::string::npos);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "as the backups are";

    std::optional<std::vector<fs::path>> found;
    rig.live->findExports({documents, rig.root / "missing"}, [&found](std::vector<fs::path> files) { found = files; });
    EXPECT_FALSE(found);
    rig.settle();
    EXPECT_EQ(found, std::vector<fs::path>{file});
}

// While protection is on every export is locked with the backup password, named as a locked one
// whatever name it was given, and a locked one opens with the password; the search for exports lists
// it. While protection is paused no export is written: never a plain one in place of a locked one.
TEST(LiveBackups, WhileProtectionIsOnEveryExportIsLocked) {
    BackupsRig rig;
    rig.live->protectBackups("correct horse", [](auto) {});
    rig.settle();
    ASSERT_EQ(rig.live->protection(), BackupProtection::on);
    const fs::path documents = rig.root / "Documents";
    fs::create_directories(documents);
    struct Case {
        const char* name;
        const char* written;
    };
    // A sealed export keeps `Locked.kobbleexport` and `Locked` as given, while `.json` is swapped
    // for `.kobbleexport`, since sealed bytes are no JSON.
    for (const auto& [name, written] :
         {Case{"Locked.kobbleexport", "Locked.kobbleexport"}, Case{"Locked", "Locked"},
          Case{"Kobble data.json", "Kobble data.kobbleexport"}}) {
        std::optional<std::optional<fs::path>> made;
        rig.live->exportHousehold([&documents, name] { return documents / name; }, true,
                                  [&made](std::optional<fs::path> file) { made = file; });
        rig.settle();
        EXPECT_EQ(made, std::optional(std::optional(documents / written))) << name;
        EXPECT_TRUE(persistence::Sealed::isSealedFile(documents / written)) << name;
        EXPECT_EQ(fs::status(documents / written).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
    EXPECT_FALSE(fs::exists(documents / "Kobble data.json"));
    const std::string sealed = contents(documents / "Kobble data.kobbleexport");
    // Looking sealed is not enough: the content has to open with the backup password and be an
    // export once opened.
    const auto opened = persistence::Sealed::open(std::span(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()),
                                                  "correct horse");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(persistence::HouseholdExchange::isExport(std::string(opened->begin(), opened->end())));

    std::optional<std::vector<fs::path>> found;
    rig.live->findExports({documents}, [&found](std::vector<fs::path> files) { found = files; });
    rig.settle();
    ASSERT_TRUE(found);
    // Sorting makes the comparison independent of the order the search gives. The sealed file
    // named `Locked`, without an extension, is not among the results.
    std::ranges::sort(*found);
    EXPECT_EQ(*found, (std::vector<fs::path>{documents / "Kobble data.kobbleexport",
                                             documents / "Locked.kobbleexport"}));

    rig.passwords->clear();
    ASSERT_EQ(rig.live->protection(), BackupProtection::paused);
    std::optional<std::optional<fs::path>> made;
    rig.live->exportHousehold([&documents] { return documents / "Paused.json"; }, false,
                              [&made](std::optional<fs::path> file) { made = file; });
    rig.settle();
    ASSERT_TRUE(made);
    EXPECT_FALSE(*made) << "told that nothing was written";
    EXPECT_FALSE(fs::exists(documents / "Paused.json"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
