#include "e2e/fixtures/PortalDesktop.hpp"
#include "helpers/prefs/HelperPreferences.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// The helpers' settings as the program stored them.
struct HelpersDesktop : Desktop {
    // The path kept for the export helper's folder; none while there is none.
    std::optional<std::string> exportFolder() const {
        try {
            SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
            SQLite::Statement row(db, "SELECT data FROM bookmark WHERE purpose = 'export'");
            if (!row.executeStep()) return std::nullopt;
            return row.getColumn(0).getString();
        } catch (const SQLite::Exception&) {
            return std::nullopt;
        }
    }
    // The stored helper preferences; none before they are stored.
    std::optional<helpers::HelperPreferences> stored() const {
        try {
            SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
            SQLite::Statement row(db, "SELECT value FROM kv WHERE key = 'helperPrefs'");
            if (!row.executeStep()) return std::nullopt;
            const auto prefs = helpers::HelperPreferences::decode(row.getColumn(0).getString());
            return prefs ? std::optional(*prefs) : std::nullopt;
        } catch (const SQLite::Exception&) {
            return std::nullopt;
        }
    }
};

// The catalogue opens from a kobble: link, a card opens its helper's options, and the switch
// clicked there is what the next start reads.
TEST(KobbleHelpers, TheCatalogueLinkACardsOptionsAndASwitchSurviveARestart) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    HelpersDesktop d;
    ASSERT_TRUE(d.start("first")) << d.kobble->output();

    ASSERT_EQ(d.run({"kobble://open?screen=catalog"}), 0);
    const xcb_window_t catalogue = windowTitled(*desktop, "All helpers");
    ASSERT_NE(catalogue, 0u) << d.kobble->output();
    keep(*desktop, "helper-catalogue");
    // The first card of the helpers for everyone: the battery helper.
    const auto optionsShown = [&] { return viewableWindowsTitled(desktop->connection(), "Battery low").size() == 1; };
    const xcb_window_t options = pressIn(catalogue, {120, 280}, optionsShown) ? windowTitled(*desktop, "Battery low") : 0;
    ASSERT_NE(options, 0u) << d.kobble->output();
    keep(*desktop, "helper-options-batt");

    // The header's switch, at the trailing end of the first row: the battery helper is on by default.
    ASSERT_TRUE(pressIn(options, {471, 55}, [&] { return d.stored() && d.stored()->setting("batt").on == false; }))
        << d.kobble->output();
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();

    ASSERT_TRUE(d.start("second")) << d.kobble->output();
    EXPECT_EQ(d.stored()->setting("batt").on, false);
    ASSERT_EQ(d.run({"kobble://open?screen=catalog"}), 0);
    ASSERT_NE(windowTitled(*desktop, "All helpers"), 0u);
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
    EXPECT_EQ(d.stored()->setting("batt").on, false) << "the next start kept the switch as it found it";
}

// The export helper's options, opened from the catalogue: the group "Creating", last of the
// chips, taken once the list shows the export helper's card, then that card, the group's first;
// 0 when they never show.
xcb_window_t exportOptions(platform::test::XDesktop& desktop, HelpersDesktop& d) {
    if (d.run({"kobble://open?screen=catalog"}) != 0) return 0;
    const xcb_window_t catalogue = windowTitled(desktop, "All helpers");
    if (catalogue == 0) return 0;
    const auto listed = [&] { return d.item("All helpers/card:export").has_value(); };
    const auto optionsShown = [&] { return viewableWindowsTitled(desktop.connection(), "Export done").size() == 1; };
    if (!pressIn(catalogue, {740, 146}, listed) || !pressIn(catalogue, {120, 280}, optionsShown)) return 0;
    return windowTitled(desktop, "Export done");
}

// Clicks "Choose folder…", at the trailing end of the folder option's row, until `asked` holds.
template <class Asked>
bool chooseFolderIn(xcb_window_t options, Asked asked) {
    return pressIn(options, {435, 250}, asked);
}

// The export helper's folder is picked in its options through the desktop's chooser, and the
// next start still watches it.
TEST(KobbleHelpers, TheExportHelpersFolderIsPickedAndKeptAcrossARestart) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    HelpersDesktop d;
    ChooserPortal portal(d.address());
    ASSERT_TRUE(portal.mock.started()) << "dbusmock did not start";
    const fs::path folder = d.home.root / "Renders";
    fs::create_directories(folder);
    ASSERT_TRUE(d.start("first")) << d.kobble->output();
    ASSERT_TRUE(portal.serve(d.kobble->pid()));

    const xcb_window_t options = exportOptions(*desktop, d);
    ASSERT_NE(options, 0u) << d.kobble->output();
    ASSERT_TRUE(chooseFolderIn(options, [&] { return portal.asked(); }));
    keep(*desktop, "helper-export-chooser-asked");
    ASSERT_TRUE(portal.answer(folder));
    ASSERT_TRUE(pollUntil([&] { return d.exportFolder() == folder.string(); }, waitSeconds)) << d.kobble->output();
    ASSERT_TRUE(pollUntil([&] {
        const auto prefs = d.stored();
        return prefs && prefs->setting("export").options.contains("folder");
    }, waitSeconds));
    EXPECT_EQ(d.stored()->setting("export").options.at("folder"), "Renders");
    keep(*desktop, "helper-export-folder-picked");
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();

    ASSERT_TRUE(d.start("second")) << d.kobble->output();
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
    EXPECT_EQ(d.exportFolder(), folder.string());
    EXPECT_EQ(d.stored()->setting("export").options.at("folder"), "Renders");
}

// On a desktop without a file chooser portal, "Choose folder…" opens Qt's own folder dialog,
// and the folder chosen there is the one watched.
TEST(KobbleHelpers, WithoutAChooserPortalTheFolderIsChosenInQtsOwnDialog) {
    auto* desktop = platform::test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    HelpersDesktop d;
    const fs::path folder = d.home.root / "Renders";
    fs::create_directories(folder);
    ASSERT_TRUE(d.start("first")) << d.kobble->output();

    const xcb_window_t options = exportOptions(*desktop, d);
    ASSERT_NE(options, 0u) << d.kobble->output();
    const std::string title = "Choose the folder your exports land in. Zida only watch it for new files.";
    ASSERT_TRUE(chooseFolderIn(options, [&] { return !viewableWindowsTitled(desktop->connection(), title).empty(); }))
        << d.kobble->output();
    const xcb_window_t dialog = windowTitled(*desktop, title);
    ASSERT_NE(dialog, 0u);
    keep(*desktop, "helper-export-qt-folder-dialog");
    // The folder typed where the dialog takes a name, and chosen with Return.
    ASSERT_TRUE(typeInto(dialog, folder.string(), "Return"));
    EXPECT_TRUE(pollUntil([&] { return d.exportFolder() == folder.string(); }, waitSeconds)) << d.kobble->output();
    EXPECT_TRUE(pollUntil([&] { return viewableWindowsTitled(desktop->connection(), title).empty(); }, waitSeconds))
        << "the dialog closed";
    EXPECT_EQ(d.stop(), 0) << d.kobble->output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
