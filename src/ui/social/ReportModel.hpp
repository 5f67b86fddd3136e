#pragma once

#include "ui/kit/OutcomeRunner.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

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

    // The runners keep time on `clock`, Qt's timers when none.
    explicit ReportModel(std::shared_ptr<FriendsAppsSurroundings> surroundings,
                         std::optional<OutcomeFeedback::Clock> clock = std::nullopt, QObject* parent = nullptr);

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
    std::shared_ptr<FriendsAppsSurroundings> surroundings_;
    std::optional<OutcomeFeedback::Clock> clock_;
};

} // namespace kobble::ui::social
