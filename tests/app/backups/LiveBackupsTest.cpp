#include "app/fixtures/BackupsRig.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/backups/Backups.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <gtest/gtest.h>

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
Told told(std::optional<std::string> text) { return Told(std::in_place, std::move(text)); }

const std::string today = "zida-2024-01-08.sqlite";
const std::string atNoon = "zida-2024-01-08-1200.sqlite";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An older backup file, `daysAgo` days old by its name and its modification time.
void olderBackup(const fs::path& folder, int daysAgo) {
    fs::create_directories(folder);
    const fs::path file = folder / ("zida-2023-12-" + std::to_string(31 - daysAgo) + ".sqlite");
    std::ofstream(file) << "older";
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
}

TEST(LiveBackups, TheStartMakesTodaysBackupOnceAndTheHourlyCheckAddsOnlyAMissingCloudCopy) {
    BackupsRig r;
    EXPECT_EQ(BackupsRig::names(r.localFolder()), std::vector<std::string>{today});
    ASSERT_EQ(r.live->backups().size(), 1u) << "the start lists what it made";
    EXPECT_EQ(r.live->cloudStatus(), CloudBackupStatus::unsupported) << "no cloud folder picked yet";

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
    ASSERT_TRUE(r.f.db->setValue(std::string(64 * 1024, 'x'), "bulk"));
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
    for (const auto& [what, older, todayExists, kept] :
         {Case{"seven older and today's new", 7, false, 7}, Case{"six older and today's new", 6, false, 7},
          Case{"eight older, today's already there", 8, true, 9}}) {
        BackupsRig r;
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

TEST(LiveBackups, WhileProtectionIsPausedNoBackupIsMadeAtAll) {
    BackupsRig r;
    fs::remove(r.localFolder() / today);
    r.f.setSettings([](AppSettings& settings) { settings.encryptBackups = true; });
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);
    EXPECT_FALSE(r.backupNow());
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_TRUE(BackupsRig::names(r.localFolder()).empty()) << "never a plain copy in place of a locked one";
    EXPECT_FALSE(r.live->replacementInProgress());

    ASSERT_TRUE(r.f.model->backupPassword().save("correct horse"));
    EXPECT_EQ(r.live->protection(), BackupProtection::on);
    r.live->dailyBackupIfNeeded();
    r.settle();
    EXPECT_EQ(BackupsRig::names(r.localFolder()), std::vector<std::string>{"zida-2024-01-08.kobblebak"});
}

TEST(LiveBackups, ANewPasswordIsAskedForUntilItIsLongEnoughAndTypedTheSameTwice) {
    const std::string accented = "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"; // 8 characters, 16 code points
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> typed;
        std::optional<std::string> chosen;
        std::vector<std::optional<std::string>> problems; // of each ask, in order
    };
    using namespace std::string_literals;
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
        r.answers.assign(typed.begin(), typed.end());
        std::optional<std::optional<std::string>> got;
        r.live->askNewPassword([&got](std::optional<std::string> password) { got = password; });
        ASSERT_TRUE(got.has_value()) << what;
        EXPECT_EQ(*got, chosen) << what;
        std::vector<std::optional<std::string>> seen;
        for (const auto& prompt : r.asked) seen.push_back(std::get<BackupPasswordPrompt::Set>(prompt.ask).problem);
        EXPECT_EQ(seen, problems) << what;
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
    r.f.model->backupPassword().clear(); // the keyring lost it
    EXPECT_EQ(r.live->protection(), BackupProtection::paused);

    Told answer;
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
    EXPECT_FALSE(r.f.model->backupPassword().load()->has_value()) << "the keyring forgets it";
}

TEST(LiveBackups, EnteringThePasswordAgainAsksUntilOneOpensTheNewestLockedBackup) {
    BackupsRig r;
    r.live->protectBackups("correct horse", [](auto) {});
    r.settle();
    r.f.model->backupPassword().clear();
    struct Case {
        const char* what;
        std::deque<std::optional<std::string>> typed;
        bool taken;
        std::optional<std::string> refused;
        std::size_t asks;
    };
    for (const auto& [what, typed, taken, refused, asks] : std::vector<Case>{
             {"cancelled at once", {std::nullopt}, false, std::nullopt, 1},
             {"wrong, then cancelled", {"wrong horse!", std::nullopt}, false,
              "That password doesn't open your latest protected backup. Try again.", 2},
             {"wrong, then right", {"wrong horse!", "correct horse"}, true, std::nullopt, 2},
         }) {
        r.asked.clear();
        r.answers = typed;
        std::optional<std::pair<bool, std::optional<std::string>>> ended;
        r.live->reenterAsking([&ended](bool yes, std::optional<std::string> text) { ended.emplace(yes, std::move(text)); });
        r.settle();
        ASSERT_TRUE(ended) << what;
        EXPECT_EQ(ended->first, taken) << what;
        EXPECT_EQ(ended->second, refused) << what;
        ASSERT_EQ(r.asked.size(), asks) << what;
        EXPECT_EQ(r.asked.front(), (BackupPasswordPrompt{BackupPasswordPrompt::Reenter{false}})) << what;
        if (asks > 1) {
            EXPECT_EQ(r.asked[1], (BackupPasswordPrompt{BackupPasswordPrompt::Reenter{true}})) << what;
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

    EXPECT_TRUE(r.asked.empty()) << "a plain backup asks for no password";
    EXPECT_EQ(contents(r.root / "Kobble" / persistence::Backups::markerName), backup.url.string());
    EXPECT_EQ(r.relaunches, 1);
    EXPECT_GE(r.ticksStopped, 1);
    EXPECT_TRUE(r.live->replacementInProgress()) << "nothing else starts before the program ends";
    EXPECT_TRUE(r.f.model->suppressSaves());

    // The way out writes nothing over what the next start restores.
    const auto pet = r.f.model->engine()->brain.household.zida.front().id;
    r.f.model->rename(pet, "Changed");
    r.settle();
    r.f.model->stopLive();
    const auto stored = r.f.db->loadHousehold();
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
                  const fs::path file = rig.localFolder() / "zida-2024-01-03.sqlite";
                  (void)persistence::AppDatabase::open(rig.root / "empty.sqlite").value()->snapshot(file);
                  return persistence::BackupFile{.url = file};
              },
              "That backup does not contain a readable Kobble household. Nothing was replaced."},
             {"a locked one whose prompt was cancelled",
              [](BackupsRig& rig) {
                  const fs::path file = rig.localFolder() / "zida-2024-01-01.kobblebak";
                  std::ofstream(file) << "KOBBLESEAL";
                  return persistence::BackupFile{.url = file, .encrypted = true};
              },
              std::nullopt},
         }) {
        r.live->restore(backup(r));
        r.settle();
        EXPECT_EQ(r.f.model->storageError(), error) << what;
        EXPECT_FALSE(r.live->replacementInProgress()) << what;
        EXPECT_FALSE(persistence::Backups::hasPendingRestore()) << what;
        EXPECT_EQ(r.ticksStopped, 0) << what;
        EXPECT_FALSE(r.f.model->suppressSaves()) << what;
        EXPECT_EQ(r.relaunches, 0) << what;
    }
}

TEST(LiveBackups, ABackupLockedWithAnOlderPasswordIsOpenedByAsking) {
    BackupsRig r;
    r.live->protectBackups("first password", [](auto) {});
    r.settle();
    const auto locked = r.live->backups().front();
    ASSERT_TRUE(locked.encrypted);
    r.f.clock->advance(60);
    r.live->protectBackups("second password", [](auto) {});
    r.settle();

    r.answers = {"not it either", "first password"};
    r.live->restore(locked);
    r.settle();
    ASSERT_EQ(r.asked.size(), 2u);
    EXPECT_EQ(r.asked[0], (BackupPasswordPrompt{BackupPasswordPrompt::Unlock{LiveBackups::shownName(locked.date), true}}));
    EXPECT_EQ(r.relaunches, 1);
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    EXPECT_TRUE(staged.filename().string().starts_with(persistence::Backups::stagingPrefix));
    EXPECT_TRUE(persistence::Backups::validateBackup(staged)) << "the staged copy is the opened database";
}

TEST(LiveBackups, AnImportKeepsABackupFirstAndReplacesAWaitingRestore) {
    BackupsRig r;
    const fs::path exported = r.root / "export.json";
    std::ofstream(exported) << *r.f.db->exportJSON();
    ASSERT_TRUE(persistence::Backups::requestRestore(r.live->backups().front().url));
    r.f.clock->advance(300);

    Told answer;
    r.live->importHousehold(exported, [&answer](auto text) { answer = text; });
    r.settle();
    EXPECT_EQ(answer, told(std::nullopt));
    EXPECT_TRUE(r.asked.empty()) << "a plain export asks for no password";
    EXPECT_TRUE(fs::exists(r.localFolder() / "zida-2024-01-08-1205.sqlite")) << "the household it replaces is kept";
    const fs::path staged = contents(r.root / "Kobble" / persistence::Backups::markerName);
    EXPECT_TRUE(staged.filename().string().starts_with(persistence::Backups::stagingPrefix)) << "the import waits, not the restore";
    EXPECT_EQ(r.relaunches, 1);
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
    for (const auto& [what, file, text] :
         {Case{"missing", r.root / "missing.json", "That file could not be read."},
          Case{"no export", notes, "That file isn't a Kobble export."},
          Case{"a household without pets", outline, "This file isn't a household export Kobble can read."}}) {
        Told answer;
        r.live->importHousehold(file, [&answer](auto told) { answer = told; });
        r.settle();
        ASSERT_TRUE(answer && *answer) << what;
        EXPECT_EQ(**answer, text) << what;
        EXPECT_FALSE(r.live->replacementInProgress()) << what;
        EXPECT_FALSE(persistence::Backups::hasPendingRestore()) << what;
        EXPECT_EQ(r.relaunches, 0) << what;
        for (const auto& name : BackupsRig::names(r.root / "Kobble")) {
            EXPECT_FALSE(name.starts_with(persistence::Backups::stagingPrefix)) << what << ": no staged household stays";
        }
    }
}

TEST(LiveBackups, AViewWatchingEachTimeItIsShownIsToldOnce) {
    BackupsRig r;
    int told = 0;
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
    for (const auto& [what, replace, expected] : {Case{"a new file", false, Written(file)},
                                                  Case{"a file there, not chosen", false, Written(std::in_place, std::nullopt)},
                                                  Case{"a file there, chosen", true, Written(file)}}) {
        Written written;
        rig.live->exportHousehold(target, replace, [&written](std::optional<fs::path> made) { written = made; });
        EXPECT_FALSE(written) << what << ": told through the main queue";
        rig.settle();
        EXPECT_EQ(written, expected) << what;
        EXPECT_NE(namedOn, std::this_thread::get_id()) << what;
    }
    EXPECT_NE(contents(file).find("\"Kobble\""), std::string::npos);

    std::optional<std::vector<fs::path>> found;
    rig.live->findExports({documents, rig.root / "missing"}, [&found](std::vector<fs::path> files) { found = files; });
    EXPECT_FALSE(found);
    rig.settle();
    EXPECT_EQ(found, std::vector<fs::path>{file});
}

// While protection is on an export is locked with the backup password, unless the user named it as
// plain JSON; a locked one opens with the password, and the search for exports lists it.
TEST(LiveBackups, WhileProtectionIsOnAnExportIsLockedUnlessNamedAsPlainJson) {
    BackupsRig rig;
    rig.live->protectBackups("correct horse", [](auto) {});
    rig.settle();
    ASSERT_EQ(rig.live->protection(), BackupProtection::on);
    const fs::path documents = rig.root / "Documents";
    fs::create_directories(documents);
    struct Case {
        const char* name;
        bool locked;
    };
    for (const auto& [name, locked] : {Case{"Kobble data.kobbleexport", true}, Case{"Kobble data", true},
                                       Case{"Kobble data.json", false}}) {
        const fs::path file = documents / name;
        std::optional<std::optional<fs::path>> written;
        rig.live->exportHousehold([file] { return file; }, false, [&written](std::optional<fs::path> made) { written = made; });
        rig.settle();
        EXPECT_EQ(written, std::optional(std::optional(file))) << name;
        EXPECT_EQ(persistence::Sealed::isSealedFile(file), locked) << name;
    }
    const std::string sealed = contents(documents / "Kobble data.kobbleexport");
    const auto opened = persistence::Sealed::open(std::span(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()),
                                                  "correct horse");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(persistence::AppDatabase::isExport(std::string(opened->begin(), opened->end())));

    std::optional<std::vector<fs::path>> found;
    rig.live->findExports({documents}, [&found](std::vector<fs::path> files) { found = files; });
    rig.settle();
    ASSERT_TRUE(found);
    std::ranges::sort(*found);
    EXPECT_EQ(*found, (std::vector<fs::path>{documents / "Kobble data.json", documents / "Kobble data.kobbleexport"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
