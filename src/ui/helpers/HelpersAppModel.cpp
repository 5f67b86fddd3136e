/*
 * Feeds the helpers app with its hub, its search results and the screen of one tile, and opens the
 * screens and the catalogue. Each read asks the surroundings for the catalogue and the preferences
 * anew, and `helperTiles` decides which helpers belong to a tile. Ids arrive as strings and are
 * turned into enum values first; one that names nothing leads to no action. A reset stores first,
 * then signals, then refreshes.
 */
#include "ui/helpers/HelpersAppModel.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "ui/helpers/HelperSearch.hpp"
#include "ui/home/HelperTiles.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/router/WindowRouter.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

int onCount(const std::vector<const content::HelperDefinition*>& list, const helpers::HelperPreferences& prefs) {
    return static_cast<int>(std::ranges::count_if(list, [&](const auto* helper) { return prefs.isOn(*helper); }));
}

// None for an id that names no tile, which each caller must handle before it dereferences.
std::optional<HelperTile> tileOf(const QString& id) { return core::enumFromId<HelperTile>(stdUtf8(id)); }

} // namespace

HelpersAppModel::HelpersAppModel(WindowHousehold& household, HelperWindowsSurroundings& surroundings, WindowRouter& router,
                                 QObject* parent)
    : RevisionModel(parent), household_(household), surroundings_(surroundings), router_(router) {}

QVariantMap HelpersAppModel::hub(const QString& query) const {
    const content::HelperCatalog& catalog = surroundings_.catalog();
    const helpers::HelperPreferences prefs = surroundings_.preferences();
    const std::string typed = stdUtf8(query);
    // Spaces and tabs alone don't count as a search, so "  " leaves `results` empty while " a"
    // searches. The matcher gets the text as typed, blanks included.
    const bool searching = typed.find_first_not_of(" \t") != std::string::npos;
    QVariantList results;
    if (searching) {
        for (const content::HelperDefinition& helper : catalog.helpers) {
            if (!HelperSearch::matches(helper, typed)) continue;
            const HelperTile tile = helperTiles::tileFor(helper);
            results.append(QVariantMap{{"id", qUtf8(helper.id)},
                                       {"tile", qUtf8(core::enumId(tile))},
                                       {"tileTitle", qUtf8(helperTiles::title(tile, catalog))}});
        }
    }
    QVariantList tiles;
    for (const HelperTile tile : allHelperTiles) {
        // A tile without helpers is left out, so a tile that shows has a `total` of at least 1.
        const auto list = helperTiles::helpers(tile, catalog);
        if (list.empty()) continue;
        tiles.append(QVariantMap{{"id", qUtf8(core::enumId(tile))},
                                 {"title", qUtf8(helperTiles::title(tile, catalog))},
                                 {"summary", qUtf8(helperTiles::summary(tile, catalog))},
                                 {"symbol", qUtf8(helperTiles::symbol(tile))},
                                 {"tint", qUtf8(helperTiles::tint(tile))},
                                 {"on", onCount(list, prefs)},
                                 {"total", static_cast<int>(list.size())}});
    }
    // This count is asked of the preferences for the whole catalogue, not added up from the tiles.
    return {{"onCount", prefs.onCount(catalog)},
            {"available", catalog.availableCount()},
            {"searching", searching},
            {"results", results},
            {"tiles", tiles},
            {"hasRecent", !surroundings_.recent().empty()}};
}

QVariantMap HelpersAppModel::tileScreen(const QString& id) const {
    const auto tile = tileOf(id);
    if (!tile) return {{"found", false}};
    const content::HelperCatalog& catalog = surroundings_.catalog();
    const helpers::HelperPreferences prefs = surroundings_.preferences();
    const auto list = helperTiles::helpers(*tile, catalog);
    // Only ids go to the view; `HelperSettingsModel::row` can turn each into a full line.
    QStringList ids;
    for (const auto* helper : list) ids.append(qUtf8(helper->id));
    const auto changed = std::ranges::count_if(list, [&](const auto* helper) { return prefs.isChanged(*helper); });
    return {{"found", true},
            {"title", qUtf8(helperTiles::title(*tile, catalog))},
            {"summary", qUtf8(helperTiles::summary(*tile, catalog))},
            {"on", onCount(list, prefs)},
            {"total", static_cast<int>(list.size())},
            {"helpers", ids},
            {"changed", static_cast<int>(changed)}};
}

// Returns an invalid QVariant, with nothing stored or signalled, when the id names no tile or none
// of its helpers is changed.
QVariant HelpersAppModel::resetTile(const QString& id) {
    const auto tile = tileOf(id);
    if (!tile) return {};
    const content::HelperCatalog& catalog = surroundings_.catalog();
    // The ids are gathered before the first store, so the number reported at the end is that of
    // the helpers changed at the start.
    std::vector<std::string> changed;
    for (const auto* helper : helperTiles::helpers(*tile, catalog))
        if (surroundings_.preferences().isChanged(*helper)) changed.push_back(helper->id);
    if (changed.empty()) return {};
    // One store per helper, each from the preferences as they stand then.
    for (const std::string& helper : changed) {
        helpers::HelperPreferences prefs = surroundings_.preferences();
        // Removes the helper's whole entry, on or off included, so that its defaults apply again;
        // setting it to off would itself be a stored choice.
        prefs.helpers.erase(helper);
        surroundings_.setPreferences(std::move(prefs));
    }
    // Sent once, after the last store, so listeners don't read a half-reset tile because of it.
    Q_EMIT stored();
    refresh();
    // Counts helpers, not options: one helper with three altered options reads "1 change undone",
    // and two such helpers read "2 changes undone".
    const std::string n = std::to_string(changed.size());
    return OutcomeRunner::toMap(
        ActionOutcome::success(content::L("{title} is back to its defaults", {{"title", helperTiles::title(*tile, catalog)}}),
                               content::L("{n, plural, one {# change} other {# changes}} undone. Other helpers are untouched.", {{"n", n}})));
}

// `tile` matters only for the tile kind and is ignored for the others. An unknown kind, or a tile
// kind with an unknown tile, leaves the current screen as it is.
void HelpersAppModel::openScreen(const QString& kind, const QString& tile) {
    const auto screen = core::enumFromId<HelperScreen::Kind>(stdUtf8(kind));
    if (!screen) return;
    if (*screen != HelperScreen::Kind::tile) return router_.showHelperScreen(HelperScreen{*screen, std::nullopt});
    if (const auto found = tileOf(tile)) router_.showHelperScreen(HelperScreen::ofTile(*found));
}

// The catalogue is a window, so it opens through the window door and not as a helper screen.
void HelpersAppModel::openCatalog() { router_.door().open(app::windows::HelperCatalog{}); }

} // namespace kobble::ui

#include "moc_HelpersAppModel.cpp"
