/*
 * Presents the tray panel to QML as plain strings, lists and maps built from fresh reads of the
 * surroundings. Taps go the other way: text ids are parsed into enums or tiles, ids that fail to
 * parse are dropped, and the rest become calls on the router, its door, the household or the
 * surroundings. Edits to the settings share one path that reads, changes, stores and then
 * refreshes. A refresh carries no data; it raises the revision and emits `changed`, after which
 * the view asks again.
 */
#include "ui/panel/PanelModel.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Date.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/home/FeedbackLink.hpp"
#include "ui/helpers/HelperInnerScreen.hpp"
#include "ui/kit/AppVersionLine.hpp"
#include "ui/kit/LocaleClock.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/panel/PanelSurroundings.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QDateTime>

#include <cmath>

namespace kobble::ui {

namespace {

// The length is passed along because a view need not end in a null character.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string s(const QString& text) { return text.toStdString(); }

// The name an app's own view registers under with the router: "StoryApp", "PetSettingsApp".
std::string appViewName(PanelApp app) { return capitalisedId(core::enumId(app)) + "App"; }

} // namespace

PanelSurroundings::~PanelSurroundings() = default;

PanelModel::PanelModel(WindowHousehold& household, PanelSurroundings& surroundings, WindowRouter& router,
                       QObject* parent)
    : QObject(parent), household_(household), surroundings_(surroundings), router_(router) {
    // The open helper screen lives in the router, and `inner` reads it from there; without this
    // link the view would not hear that it changed.
    connect(&router_.state(), &RouterState::helperScreenChanged, this, &PanelModel::refresh);
}

// The English text serves as the key, so altering its wording in QML alters what is looked up.
QString PanelModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = s(english);
    return q(content::L(key, viewValues(key, values)));
}

QString PanelModel::number(qint64 value) const { return q(content::LN(value)); }

void PanelModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// The edit is made on settings read at this moment, so fields it does not touch keep their current
// values. Storing comes before the refresh, because the views read again as soon as `changed` is
// emitted and would otherwise find the old settings.
void PanelModel::change(const std::function<void(app::AppSettings&)>& edit) {
    app::AppSettings settings = surroundings_.reads().settings;
    edit(settings);
    household_.setSettings(std::move(settings));
    refresh();
}

QString PanelModel::title() const { return QStringLiteral("Kobble"); }

bool PanelModel::putAway() const { return household_.isPutAway(); }

// A planned return comes before the resident's status, and the settling-in line is used only when
// there is neither.
QString PanelModel::subtitle() const {
    if (const auto back = surroundings_.backAt()) {
        // Fractional seconds become whole milliseconds by rounding: 1.2346 s is 1234.6 ms and
        // gives 1235. The resulting time of day is in the local time zone.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(std::llround(back->secondsSince1970 * 1000));
        return text(QStringLiteral("Back at {time}"),
                    {{QStringLiteral("time"), LocaleClock{}.time(at.time())}});
    }
    const std::string status = surroundings_.residentStatus();
    return status.empty() ? q(content::L("Your pets are settling in")) : q(status);
}

// An empty map means there is no pet to show. A pet with an empty name gets an empty initial.
QVariantMap PanelModel::resident() const {
    const auto pet = surroundings_.resident();
    if (!pet) return {};
    return {{QStringLiteral("id"), q(pet->id)},
            {QStringLiteral("name"), q(pet->name)},
            {QStringLiteral("tint"), q(pet->tint)},
            {QStringLiteral("initial"), q(pet->name).left(1)}};
}

int PanelModel::pendingPermissions() const { return surroundings_.reads().pendingPermissions; }

// The view gets an empty string for no error, since the optional does not reach QML.
QString PanelModel::storageError() const { return q(surroundings_.storageError().value_or("")); }

QString PanelModel::layout() const { return q(core::enumId(surroundings_.reads().settings.homeLayout)); }

bool PanelModel::layoutChosen() const { return surroundings_.reads().settings.homeLayoutChosen; }

// False once the limit is reached, which lets the view disable pinning before `togglePin` would
// refuse it.
bool PanelModel::canPin() const { return surroundings_.reads().settings.pinnedTiles.size() < homeGrid::mostPins; }

QString PanelModel::versionLine() const {
    return q(appVersionLine(QVariantMap{{QStringLiteral("version"), q(surroundings_.version())}, {QStringLiteral("build"), q(surroundings_.build())}}, false));
}

// Takes the caller's reads instead of making its own, so the tiles of one list describe the same
// moment and the reads are not repeated for each tile.
QVariantMap PanelModel::tileMap(const HomeReads& reads, const PlacedTile& placed) const {
    const HomeTileInfo info = homeGrid::info(reads, placed.tile, placed.section);
    const auto pill = tilePill(info);
    // A tile can be several of these at once, and the first match decides: one that is both paused
    // and live shows as "paused".
    const QString pillKind = info.paused ? QStringLiteral("paused") : info.soon ? QStringLiteral("soon")
                                                         : info.live ? QStringLiteral("on") : QString();
    // A dot appears only when there is nothing to count: a badge with 0 new items sets it, one
    // with 3 does not. A coming tile is muted but not dimmed, while an off or paused one is both.
    return {
        {QStringLiteral("id"), q(placed.tile.id())},
        {QStringLiteral("section"), q(core::enumId(placed.section))},
        {QStringLiteral("title"), q(info.title)},
        {QStringLiteral("symbol"), q(info.symbol)},
        {QStringLiteral("tint"), q(info.tint)},
        {QStringLiteral("help"), q(info.help)},
        {QStringLiteral("count"), q(countBadge(info.newCount).value_or(""))},
        {QStringLiteral("dot"), info.newCount <= 0 && info.badge},
        {QStringLiteral("pill"), pill ? q(*pill).toUpper() : QString()},
        {QStringLiteral("pillKind"), pillKind},
        {QStringLiteral("off"), info.off},
        {QStringLiteral("dimmed"), info.off || info.paused},
        {QStringLiteral("muted"), info.soon || info.off || info.paused},
        {QStringLiteral("caption"), info.caption ? q(*info.caption) : QString()},
        {QStringLiteral("accessibleName"), q(tileAccessibleName(info))},
        {QStringLiteral("pinned"), homeGrid::isPinned(reads.settings.pinnedTiles, placed.tile)},
    };
}

// One read serves the whole loop, so the titles and counts of the sections agree with each other.
QVariantList PanelModel::sections() const {
    const HomeReads reads = surroundings_.reads();
    QVariantList list;
    for (const HomeSection section : allHomeSections) {
        list.append(QVariantMap{{QStringLiteral("id"), q(core::enumId(section))},
                                {QStringLiteral("title"), q(sectionTitle(section, reads.catalog))},
                                {QStringLiteral("symbol"), q(sectionSymbol(section))},
                                {QStringLiteral("tint"), q(sectionTint(section))},
                                {QStringLiteral("count"), static_cast<int>(homeGrid::tiles(reads, section).size())}});
    }
    return list;
}

// An unknown section gives an empty list, the same answer as a section without tiles.
QVariantList PanelModel::tiles(const QString& section) const {
    const auto found = core::enumFromId<HomeSection>(s(section));
    if (!found) return {};
    const HomeReads reads = surroundings_.reads();
    QVariantList list;
    for (const PlacedTile& placed : homeGrid::placed(reads, *found)) list.append(tileMap(reads, placed));
    return list;
}

QVariantList PanelModel::pinnedTiles() const {
    const HomeReads reads = surroundings_.reads();
    QVariantList list;
    for (const PlacedTile& placed : homeGrid::pinned(reads)) list.append(tileMap(reads, placed));
    return list;
}

// Offers what can still be pinned, grouped by section, from a single read.
QVariantList PanelModel::pinChoices() const {
    const HomeReads reads = surroundings_.reads();
    QVariantList list;
    for (const HomeSection section : allHomeSections) {
        QVariantList choices;
        for (const PlacedTile& placed : homeGrid::placed(reads, section)) {
            // Pinned tiles are left out here, since choosing one again would un-pin it.
            if (homeGrid::isPinned(reads.settings.pinnedTiles, placed.tile)) continue;
            choices.append(QVariantMap{{QStringLiteral("id"), q(placed.tile.id())},
                                       {QStringLiteral("title"), q(homeGrid::info(reads, placed.tile, section).title)}});
        }
        // A section whose tiles are all pinned would leave a heading with nothing beneath it.
        if (choices.isEmpty()) continue;
        list.append(QVariantMap{{QStringLiteral("title"), q(sectionTitle(section, reads.catalog))},
                                {QStringLiteral("tiles"), choices}});
    }
    return list;
}

// The new list is worked out first and stored only if it was accepted, so a refused pin causes
// neither a write nor a refresh.
void PanelModel::togglePin(const QString& tileId) {
    const auto tile = HomeTile::fromId(s(tileId));
    if (!tile) return;
    const auto pins = homeGrid::togglePin(surroundings_.reads().settings.pinnedTiles, *tile);
    if (!pins) return; // the eleventh pin: refused without a word, the menu entry is disabled
    change([&](app::AppSettings& settings) { settings.pinnedTiles = *pins; });
}

// A tile holds one of four kinds of target, tried in turn: an app, a planner tab, a single helper
// or a helper tile.
void PanelModel::tap(const QString& tileId) {
    const auto tile = HomeTile::fromId(s(tileId));
    if (!tile) return;
    if (const auto* app = std::get_if<PanelApp>(&tile->what)) {
        // With permissions waiting, the settings tile goes straight to the privacy page; with none
        // it opens like the other apps.
        if (*app == PanelApp::settings && pendingPermissions() > 0) return router_.door().open(app::windows::Settings{"privacy"});
        return router_.openApp(*app);
    }
    if (const auto* tab = std::get_if<PlanTab>(&tile->what)) return router_.door().open(app::windows::Planner{std::string(core::enumId(*tab))});
    if (const auto* helper = std::get_if<HomeTile::Helper>(&tile->what)) return router_.door().open(app::windows::HelperOptions{helper->id});
    // Reached only when the three kinds above did not match. `std::get` throws on any other kind,
    // so a new one needs its own branch before this line.
    router_.showHelperScreen(HelperScreen::ofTile(std::get<HelperTile>(tile->what)));
}

QVariantList PanelModel::layouts() const {
    QVariantList list;
    for (const app::HomeLayout layout : allHomeLayouts) {
        list.append(QVariantMap{{QStringLiteral("id"), q(core::enumId(layout))},
                                {QStringLiteral("title"), q(layoutTitle(layout))},
                                {QStringLiteral("summary"), q(layoutSummary(layout))}});
    }
    return list;
}

// Only the layout changes here. `homeLayoutChosen` stays as it was, so layouts can be tried out
// before `finishChoosingLayout` marks the choice as made.
void PanelModel::setLayout(const QString& layout) {
    const auto chosen = core::enumFromId<app::HomeLayout>(s(layout));
    if (!chosen) return;
    change([&](app::AppSettings& settings) { settings.homeLayout = *chosen; });
}

void PanelModel::finishChoosingLayout() {
    change([](app::AppSettings& settings) { settings.homeLayoutChosen = true; });
}

QVariantList PanelModel::tabs() const {
    QVariantList list;
    for (const HomeTab tab : allHomeTabs) {
        list.append(QVariantMap{{QStringLiteral("id"), q(core::enumId(tab))}, {QStringLiteral("title"), q(tabTitle(tab))}});
    }
    return list;
}

// The grid works out the tab from the reads, so the view does not have to interpret the stored
// text itself.
QString PanelModel::selectedTab() const { return q(core::enumId(homeGrid::selectedTab(surroundings_.reads()))); }

QStringList PanelModel::tabSections(const QString& tab) const {
    QStringList list;
    if (const auto found = core::enumFromId<HomeTab>(s(tab))) {
        // The `ui::` is needed: inside the class the plain name finds this method, which hides the
        // free function.
        for (const HomeSection section : ui::tabSections(*found)) list.append(q(core::enumId(section)));
    }
    return list;
}

// An unknown tab is ignored, so the stored text comes from a known tab's id.
void PanelModel::selectTab(const QString& tab) {
    const auto found = core::enumFromId<HomeTab>(s(tab));
    if (!found) return;
    change([&](app::AppSettings& settings) { settings.homeTab = std::string(core::enumId(*found)); });
}

QString PanelModel::pickedCategory() const { return q(core::enumId(homeGrid::pickedCategory(surroundings_.reads()))); }

// Handled like the tab: parsed first, then stored as the id of the section found.
void PanelModel::selectCategory(const QString& section) {
    const auto found = core::enumFromId<HomeSection>(s(section));
    if (!found) return;
    change([&](app::AppSettings& settings) { settings.homeCategory = std::string(core::enumId(*found)); });
}

// An id that names no app gives an empty map.
QVariantMap PanelModel::app(const QString& app) const {
    const auto found = core::enumFromId<PanelApp>(s(app));
    if (!found) return {};
    const PanelAppFace face = panelAppFace(*found);
    // The id "petSettings" becomes "PetSettingsApp". If the router has no view of that name,
    // `view` is left empty, while the title and the other details are still filled in.
    const std::string view = appViewName(*found);
    return {{QStringLiteral("id"), app},
            {QStringLiteral("title"), q(face.title)},
            {QStringLiteral("symbol"), q(face.symbol)},
            {QStringLiteral("tint"), q(face.tint)},
            {QStringLiteral("view"), router_.hasView(view) ? q(view) : QString()},
            {QStringLiteral("help"), q(homeGrid::appHelp(surroundings_.reads(), *found))},
            {QStringLiteral("trailing"), *found == PanelApp::helpers ? q(HelperInnerScreen::hubTrailing(surroundings_.reads())) : QString()}};
}

// Describes the screen open inside an app. Only the helpers app has one, so other ids, or no open
// helper screen, give an empty map.
QVariantMap PanelModel::inner(const QString& app) const {
    const auto& screen = router_.state().helperScreen();
    if (app != q(core::enumId(PanelApp::helpers)) || !screen) return {};
    // Whether the screen was opened from the hub is passed on with it, as part of what its face is
    // built from.
    const HelperInnerScreen face = HelperInnerScreen::of(*screen, router_.state().helperScreenFromHub(), surroundings_.reads());
    return {{QStringLiteral("kind"), q(core::enumId(screen->kind))},
            {QStringLiteral("tile"), screen->tile ? q(core::enumId(*screen->tile)) : QString()},
            {QStringLiteral("title"), q(face.title)},
            {QStringLiteral("symbol"), q(face.symbol)},
            {QStringLiteral("tint"), q(face.tint)},
            {QStringLiteral("help"), q(face.help)},
            {QStringLiteral("trailing"), q(face.trailing)},
            {QStringLiteral("backTitle"), q(face.backTitle)}};
}

// Other apps have no inner screen to leave, so their ids do nothing.
void PanelModel::innerBack(const QString& app) {
    if (app == q(core::enumId(PanelApp::helpers))) HelperInnerScreen::back(router_);
}

void PanelModel::goHome() { router_.goHome(); }

void PanelModel::announce(const QString& text, int priority) const { household_.announce(s(text), priority); }

void PanelModel::brb() { surroundings_.brb(); }

void PanelModel::togglePutAway() {
    // Read once and used for both decisions below, so that the return is forgotten exactly when
    // the pets are being shown, and a return time stays in place when they are put away.
    const bool away = household_.isPutAway();
    // Shown by hand: the planned return is over, before the pets come back.
    if (away) surroundings_.forgetReturn();
    household_.setPutAway(!away);
    refresh();
}

void PanelModel::openSettings() { router_.door().open(app::windows::Settings{"general"}); }

// Refreshes after the attempt so that the view reads the storage error again, whether it has
// cleared or stayed.
void PanelModel::saveNow() {
    surroundings_.saveNow();
    refresh();
}

void PanelModel::openBackups() { router_.door().open(app::windows::Settings{"backups"}); }

QVariantList PanelModel::feedbackLinks() const {
    QVariantList list;
    for (const FeedbackLink link : allFeedbackLinks) {
        // Built from the domain, version and build on each call. A link that gets no address is
        // left out of the list, so the view may receive fewer entries than there are kinds of
        // link.
        const auto url = feedbackUrl(link, surroundings_.domain(), surroundings_.version(), surroundings_.build());
        if (!url) continue;
        list.append(QVariantMap{{QStringLiteral("title"), q(feedbackTitle(link))}, {QStringLiteral("url"), *url}});
    }
    return list;
}

void PanelModel::quit() { surroundings_.quit(); }

} // namespace kobble::ui

#include "moc_PanelModel.cpp"
