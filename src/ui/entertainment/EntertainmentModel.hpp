#pragma once

#include "ui/entertainment/EntertainmentStage.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>

namespace kobble::ui {

// The entertainment page's tiles and studio card (the context property `entertainment`): a
// surprise, stirring the pets up, the laser dot, and studio mode with its backdrop and the offer
// to save big moments. Read afresh at every `revision`; every action goes to the model or the
// stage and shows when they change.
class EntertainmentModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Port {
        std::function<bool()> inCall = [] { return false; };
        std::function<bool()> fullScreen = [] { return false; };
        // A focus or study session runs.
        std::function<bool()> focusing = [] { return false; };
        std::function<bool()> putAway = [] { return false; };
        std::function<int()> petsOut = [] { return 0; };
        // The laser hot key as the user reads it; none when it is switched off.
        std::function<std::optional<std::string>()> laserKeys = [] { return std::optional<std::string>(); };
        std::function<std::string()> backdrop = [] { return std::string("meadow"); };
        std::function<void(const std::string&)> setBackdrop = [](const std::string&) {};
        std::function<bool()> offerMoments = [] { return false; };
        std::function<void(bool)> setOfferMoments = [](bool) {};
        // Counts the first-run step, then starts a surprise in the household.
        std::function<void()> surprise = [] {};
        EntertainmentStage stage;
    };

    explicit EntertainmentModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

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
    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
