#pragma once

#include "ui/kit/OutcomeRunner.hpp"
#include "ui/social/NearbyReports.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {
class Friends;
}

namespace kobble::ui::social {

// What the report sheets (qml/social/ReportSheet.qml and its look-around and LAN Mode kin) do:
// each showing takes a runner of its own (`runner`), and its button reports through it with the
// reason as the user read it. A friend is reported first and blocked only once the report went
// through; someone nearby is blocked first, by the report itself. Main thread only.
class ReportModel final : public QObject {
    Q_OBJECT

public:
    // Reasons longer than this are cut, whole characters kept.
    static constexpr std::int64_t reasonGraphemes = 200;

    struct Port {
        std::function<app::Friends&()> friends;
        PartyReport reportLook = lookAroundIsOff;
        PartyReport reportNearby = lanModeIsOff;
        // The display name of a kind of pet; the kind's id where the catalog has none.
        std::function<std::string(std::string_view kind)> kindName = [](std::string_view kind) { return std::string(kind); };
        // The runners' clock; Qt's timers when none.
        std::optional<OutcomeFeedback::Clock> clock;
    };

    explicit ReportModel(Port port, QObject* parent = nullptr);

    // A new runner for one showing of a sheet, idle; the sheet's QML keeps it.
    Q_INVOKABLE kobble::ui::OutcomeRunner* runner() const;
    // The four reasons, in the user's language, in the order they are offered.
    Q_INVOKABLE QStringList reasons() const;
    // The name a look-around person goes by: the nickname they gave, else their pet's kind.
    Q_INVOKABLE QString lookTitle(const QVariantMap& person) const;

    Q_INVOKABLE void reportFriend(kobble::ui::OutcomeRunner* runner, const QString& friendID, const QString& reason);
    Q_INVOKABLE void reportLook(kobble::ui::OutcomeRunner* runner, const QVariantMap& person, const QString& reason);
    Q_INVOKABLE void reportNearby(kobble::ui::OutcomeRunner* runner, const QVariantMap& peer, const QString& reason);

private:
    Port port_;
};

} // namespace kobble::ui::social
