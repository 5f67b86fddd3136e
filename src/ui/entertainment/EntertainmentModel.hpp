#pragma once

#include "app/doors/Doors.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
struct AppSettings;
}

namespace kobble::ui {

class PanelStage;
class WindowHousehold;

// The entertainment page's tiles and studio card (the context property `entertainment`): a
// surprise, stirring the pets up, the laser dot, and studio mode with its backdrop and the offer
// to save big moments. Read afresh at every `revision`; every action goes to the model or the
// stage and shows when they change.
class EntertainmentModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // Reads the call, the full-screen use, a focus session, the pets out and the stored backdrop,
    // laser hot key and offer of moments through the model's doors, and stores the choices through
    // them; the pets put away and the first-run step through the windows' `household` door; the
    // stage's features through the panel's `stage`.
    EntertainmentModel(const app::Doors& doors, WindowHousehold& household, PanelStage& stage,
                       QObject* parent = nullptr);

    int revision() const { return revision_; }
    void refresh();

    // A call, a focus session or pets put away hold the tiles back.
    Q_INVOKABLE bool busy() const;
    // [{id, symbol, tint, title, detail, enabled}]: "surprise", "stir", "laser".
    Q_INVOKABLE QVariantList tiles() const;
    // {on, startEnabled, backdrop, backdrops: [{value, label}], offerMoments}.
    Q_INVOKABLE QVariantMap studio() const;
    Q_INVOKABLE QString text(const QString& english) const;

    // Runs the tile's action when the tile is enabled.
    Q_INVOKABLE void press(const QString& tile);
    // Starts studio mode with the stored backdrop, or ends the running one.
    Q_INVOKABLE void toggleStudio();
    Q_INVOKABLE void setBackdrop(const QString& backdrop);
    Q_INVOKABLE void setOfferMoments(bool on);

Q_SIGNALS:
    void changed();

private:
    bool inCall() const;
    bool fullScreen() const;
    // The laser hot key as the user reads it; none when it is switched off.
    std::optional<std::string> laserKeys() const;
    std::string storedBackdrop() const;
    void changeSettings(const std::function<void(app::AppSettings&)>& edit);

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const app::DesktopSituation& desktop_;
    WindowHousehold& door_;
    PanelStage& stage_;
    int revision_ = 0;
};

} // namespace kobble::ui
