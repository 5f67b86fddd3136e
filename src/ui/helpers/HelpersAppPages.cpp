/*
 * Builds the recent, files, notice and focus pages of the helpers app as plain variant values, and
 * carries their switches and buttons back to the household and the surroundings. Readers ask both
 * afresh at each call and keep nothing. A settings switch goes through changeSettings, while focus
 * and folder actions go to the surroundings. In both cases the change comes first and refresh()
 * after it, so a binding that reads again sees the new state.
 */
#include "ui/helpers/HelpersAppModel.hpp"

#include "app/settings/AppSettings.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "helpers/options/Format.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/panel/ServicePause.hpp"

#include <cmath>

namespace kobble::ui {

namespace {

constexpr std::size_t recentShown = 10;

} // namespace

QVariantList HelpersAppModel::recent() const {
    const content::HelperCatalog& catalog = surroundings_.catalog();
    QVariantList rows;
    for (const helpers::RecentItem& item : surroundings_.recent()) {
        // The list's signed size is cast to compare with the limit. With twelve items, ten become
        // rows and the loop ends at the eleventh. The order is the surroundings' own; nothing is
        // sorted here.
        if (static_cast<std::size_t>(rows.size()) == recentShown) break;
        // Null for a helper the catalogue doesn't hold. Such an item keeps its row and shows the
        // bell, as does a helper without an icon.
        const auto* helper = catalog.helper(item.alert.helper);
        rows.append(QVariantMap{{"id", qUtf8(item.id().text())},
                                {"icon", qUtf8(helper && helper->icon ? *helper->icon : "bell")},
                                {"title", qUtf8(item.alert.card.title)},
                                {"body", qUtf8(item.alert.card.body)},
                                {"badge", item.badge},
                                {"time", qUtf8(surroundings_.timeAt(item.at))}});
    }
    return rows;
}

QVariantMap HelpersAppModel::files() const {
    const app::AppSettings& settings = household_.settings();
    return {{"fetchDownloads", settings.fetchDownloads},
            {"folder", qUtf8(settings.screenshotsFolder.value_or(""))},
            {"sitUp", settings.sitUp}};
}

// Edits a copy and stores it whole, so fields that `edit` leaves alone go back as they were read.
// `edit` runs before this returns, which lets callers capture locals by reference.
void HelpersAppModel::changeSettings(const std::function<void(app::AppSettings&)>& edit) {
    app::AppSettings settings = household_.settings();
    edit(settings);
    household_.setSettings(std::move(settings));
    refresh();
}

void HelpersAppModel::setFetchDownloads(bool on) {
    changeSettings([on](app::AppSettings& settings) { settings.fetchDownloads = on; });
}

void HelpersAppModel::setSitUp(bool on) {
    changeSettings([on](app::AppSettings& settings) { settings.sitUp = on; });
}

void HelpersAppModel::pickScreenshotsFolder() {
    // The name comes through a callback, so storing and refreshing wait for the user's choice. The
    // callback holds `this`, which must still exist when it runs.
    surroundings_.pickScreenshotsFolder([this](std::string name) {
        changeSettings([&name](app::AppSettings& settings) { settings.screenshotsFolder = std::move(name); });
    });
}

void HelpersAppModel::clearScreenshotsFolder() {
    surroundings_.clearScreenshotsFolder();
    refresh();
}

QVariantMap HelpersAppModel::notice(const QString& service) const {
    return servicePause(household_.switches(), stdUtf8(service));
}

std::string HelpersAppModel::sessionLine(const helpers::HelperState::Focus& focus) {
    // A session that isn't study has no rounds to count and shows its task instead.
    if (!focus.isStudy) return content::L("Focus: {task}", {{"task", focus.task}});
    const content::TextValues rounds{{"round", content::LN(focus.round)}, {"rounds", content::LN(focus.rounds)}};
    return focus.onBreak ? content::L("Study: round {round} of {rounds} · break", rounds)
                         : content::L("Study: round {round} of {rounds}", rounds);
}

std::string HelpersAppModel::timeLine(const helpers::HelperState::Focus& focus, core::Date at) {
    const double left = focus.left(at);
    // std::max alone would let infinity through, so a value that isn't finite counts as 0 first. A
    // session five seconds past its end has -5 left and also shows as 0.
    const content::TextValues values{{"left", helpers::Format::duration(std::isfinite(left) ? std::max(left, 0.0) : 0.0)}};
    return focus.pausedAt ? content::L("{left} left · paused", values) : content::L("{left} left", values);
}

QVariantMap HelpersAppModel::focus() const {
    // One copy serves all the fields, so line, time and pause describe the same session. Without a
    // session the map holds `running` alone.
    const auto running = surroundings_.focus();
    if (!running) return {{"running", false}};
    return {{"running", true},
            {"line", qUtf8(sessionLine(*running))},
            {"time", qUtf8(timeLine(*running, household_.now()))},
            {"paused", running->pausedAt.has_value()}};
}

void HelpersAppModel::startFocus(const QString& task) {
    surroundings_.startFocus(stdUtf8(task));
    refresh();
}

void HelpersAppModel::togglePauseFocus() {
    surroundings_.togglePauseFocus();
    refresh();
}

void HelpersAppModel::endFocus() {
    surroundings_.endFocus();
    refresh();
}

bool HelpersAppModel::workBeside() const { return household_.settings().petWorksAlongside; }

void HelpersAppModel::setWorkBeside(bool on) {
    changeSettings([on](app::AppSettings& settings) { settings.petWorksAlongside = on; });
}


} // namespace kobble::ui
