#include "ui/helpers/HelperInnerScreen.hpp"

#include "app/helpers/Helpers.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "ui/home/HelperTiles.hpp"
#include "ui/home/HomeGrid.hpp"
#include "ui/router/WindowRouter.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// The tint of the helpers app's own pages.
constexpr std::string_view pageTint = "#5B4BDB";

} // namespace

HelperInnerScreen HelperInnerScreen::of(const HelperScreen& screen, bool fromHub, const HomeReads& reads) {
    HelperInnerScreen face{.backTitle = content::L(fromHub ? "Helpers" : "Home")};
    const auto page = [&](const char* title, const char* symbol) {
        face.title = content::L(title);
        face.symbol = symbol;
        face.tint = pageTint;
        return face;
    };
    switch (screen.kind) {
    case HelperScreen::Kind::recent: return page("Recent", "clock");
    case HelperScreen::Kind::delivery: return page("How they tell you", "bell.badge");
    case HelperScreen::Kind::files: return page("Files and your computer", "tray.full.fill");
    case HelperScreen::Kind::tile: break;
    }
    const HelperTile tile = screen.tile.value_or(HelperTile::day);
    const auto helpers = helperTiles::helpers(tile, reads.catalog);
    const auto on = std::ranges::count_if(helpers, [&](const auto* helper) { return reads.helpers.isOn(helper->id); });
    face.title = helperTiles::title(tile, reads.catalog);
    face.symbol = helperTiles::symbol(tile);
    face.tint = helperTiles::tint(tile);
    face.help = helperTiles::summary(tile, reads.catalog);
    face.trailing = content::L("{on} of {total} on", {{"on", content::LN(on)}, {"total", content::LN(helpers.size())}});
    return face;
}

void HelperInnerScreen::back(WindowRouter& router) {
    if (router.state().helperScreenFromHub()) return router.state().setHelperScreen(std::nullopt);
    router.goHome();
}

std::string HelperInnerScreen::hubTrailing(const HomeReads& reads) {
    const auto on =
        std::ranges::count_if(reads.catalog.helpers, [&](const auto& helper) { return reads.helpers.isOn(helper.id); });
    return content::L("{n} on", {{"n", content::LN(on)}});
}

} // namespace kobble::ui
