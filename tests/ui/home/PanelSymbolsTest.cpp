#include "render/theme/Icons.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/home/HelperTiles.hpp"
#include "ui/home/HomeGrid.hpp"
#include "ui/home/HomeSection.hpp"
#include "ui/home/cards/UpNext.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using Uses = std::map<std::string, std::string>; // symbol -> where it is named first

void use(Uses& uses, std::string_view symbol, const std::string& where) { uses.emplace(std::string(symbol), where); }

// The symbols the views' QML names itself: every text on a `symbol:` or an icon's `name:` line
// (`symbol: away ? "eye.slash" : "eye"`).
void addQmlSymbols(Uses& uses) {
    const std::regex line(R"re((?:^|\n)\s*(?:symbol|name)\s*:([^\n]*))re");
    const std::regex text(R"re("([a-z][a-z0-9.]*)")re");
    const std::filesystem::path root = std::filesystem::path(KOBBLE_SOURCE_DIR) / "src/ui/qml";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".qml") continue;
        std::ifstream file(entry.path());
        std::stringstream read;
        read << file.rdbuf();
        const std::string qml = read.str();
        for (auto at = std::sregex_iterator(qml.begin(), qml.end(), line); at != std::sregex_iterator(); ++at) {
            const std::string rest = (*at)[1].str();
            for (auto it = std::sregex_iterator(rest.begin(), rest.end(), text); it != std::sregex_iterator(); ++it) {
                use(uses, (*it)[1].str(), entry.path().filename().string());
            }
        }
    }
}

// The rows of Up next: one card with a row of each kind, and the planned show and the quiet day.
void addUpNextSymbols(Uses& uses) {
    const core::Date now = core::Date::fromSeconds(1'749'981'600); // 10:00 UTC
    const auto in = [&](double seconds) { return now.adding(seconds); };
    const UpNextReads full{
        .focus = helpers::HelperState::Focus{.task = "Essay", .startedAt = in(-600), .endsAt = in(900)},
        .agents = {{"Builder", in(-60)}},
        .events = {{.id = "e", .title = "Lunch", .start = in(600), .end = in(1200)}},
        .nextClass = signals::CalendarEvent{.id = "c", .title = "Maths", .start = in(3600), .end = in(7200)},
        .nowShowing = "Bake Off",
        .liveEmpty = false};
    const UpNextReads reminder{.reminders = {{.id = "r", .title = "Call", .due = in(300)}}, .liveEmpty = false};
    const UpNextReads planned{.planned = std::pair(in(3600), std::string("Quiz")), .liveEmpty = false};
    const UpNextReads quiet{.liveEmpty = true};
    for (const UpNextReads& reads : {full, reminder, planned, quiet})
        if (const auto card = upNext(reads, now, test::utcClock()))
            for (const UpNextRow& row : card->rows) use(uses, row.symbol, "up next");
}

// Every symbol the panel can show: each app, section, helper tile, every tile of every section
// (the helpers the shipped catalogue has and one it does not, which gets the helpers' bell) and
// the QML's own.
Uses panelSymbols() {
    Uses uses;
    for (std::size_t i = 0; i < core::caseCount<PanelApp>(); ++i) {
        const auto app = static_cast<PanelApp>(i);
        use(uses, panelAppFace(app).symbol, "app " + std::string(core::enumId(app)));
    }
    for (const HelperTile tile : allHelperTiles) use(uses, helperTiles::symbol(tile), "helper tile");
    test::HomeWorld world;
    const HomeReads reads = world.reads();
    for (const HomeSection section : allHomeSections) {
        const std::string where = "section " + std::string(core::enumId(section));
        use(uses, sectionSymbol(section), where);
        for (const HomeTile& tile : sectionTiles(section, reads.catalog)) use(uses, homeGrid::info(reads, tile, section).symbol, where);
    }
    use(uses, homeGrid::info(reads, HomeTile::helper("notInTheCatalogue"), HomeSection::work).symbol, "helper");
    addUpNextSymbols(uses);
    addQmlSymbols(uses);
    return uses;
}

TEST(PanelSymbols, EverySymbolThePanelNamesIsDrawn) {
    const Uses uses = panelSymbols();
    ASSERT_GT(uses.size(), 60U); // the lists were found
    ASSERT_TRUE(uses.contains("eye.slash")); // named by the QML alone
    for (const auto& [symbol, where] : uses) EXPECT_TRUE(render::Icons::has(symbol)) << symbol << " (" << where << ")";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
