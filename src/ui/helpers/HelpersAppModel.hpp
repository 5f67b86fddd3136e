#pragma once

#include "helpers/state/HelperState.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/helpers/RevisionModel.hpp"
#include "ui/router/HelperScreen.hpp"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>

namespace kobble::app {
struct AppSettings;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The helpers app's view model (the context property `helpersApp`): the hub with its search and
// tiles, a tile's screen, the recent and files screens, the focus page, and the service notice. Read afresh from the model at each call; bindings name
// `revision`, which moves after every change. Views keep no copy and store nothing.
class HelpersAppModel final : public RevisionModel {
    Q_OBJECT

public:
    // `household` and `surroundings` outlive the view model.
    HelpersAppModel(WindowHousehold& household, HelperWindowsSurroundings& surroundings, WindowRouter& router,
                    QObject* parent = nullptr);

    // The hub: {onCount, available, searching, results: [{id, tile, tileTitle}], tiles: [{id,
    // title, summary, symbol, tint, on, total}], hasRecent}. `searching` once the query holds more
    // than spaces and tabs.
    Q_INVOKABLE QVariantMap hub(const QString& query) const;
    // One tile's screen: {found, title, summary, on, total, helpers: [id], changed}.
    Q_INVOKABLE QVariantMap tileScreen(const QString& tile) const;
    // Puts the tile's changed helpers, and no others, back to their defaults; the outcome its
    // banner shows.
    Q_INVOKABLE QVariant resetTile(const QString& tile);
    // "tile" with the tile's id, "recent", "delivery" or "files"; from the hub, back leads there.
    Q_INVOKABLE void openScreen(const QString& kind, const QString& tile = {});
    Q_INVOKABLE void openCatalog();

    // The newest ten things the pets brought: [{id, icon, title, body, badge, time}].
    Q_INVOKABLE QVariantList recent() const;
    // {fetchDownloads, folder (empty when none), sitUp}.
    Q_INVOKABLE QVariantMap files() const;
    Q_INVOKABLE void setFetchDownloads(bool on);
    Q_INVOKABLE void setSitUp(bool on);
    Q_INVOKABLE void pickScreenshotsFolder();
    Q_INVOKABLE void clearScreenshotsFolder();

    // The notice of a paused web service: {paused, message}; not paused without a switch that
    // says so.
    Q_INVOKABLE QVariantMap notice(const QString& service) const;

    // The focus page: {running, line, time, paused}; `workBeside` is the desk pet's setting.
    Q_INVOKABLE QVariantMap focus() const;
    Q_INVOKABLE void startFocus(const QString& task);
    Q_INVOKABLE void togglePauseFocus();
    Q_INVOKABLE void endFocus();
    Q_INVOKABLE bool workBeside() const;
    Q_INVOKABLE void setWorkBeside(bool on);

    // The two lines of a running session's card at `at`: what runs, and the time left.
    static std::string sessionLine(const helpers::HelperState::Focus& focus);
    static std::string timeLine(const helpers::HelperState::Focus& focus, core::Date at);

private:
    void changeSettings(const std::function<void(app::AppSettings&)>& edit);

    WindowHousehold& household_;
    HelperWindowsSurroundings& surroundings_;
    WindowRouter& router_;
};

} // namespace kobble::ui
