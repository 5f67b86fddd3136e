#pragma once

#include "core/Uuid.hpp"
#include "ui/kit/OutcomeRunner.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace kobble::core {
struct Date;
}
namespace kobble::app {
class LookAround;
class OnlineState;
struct Doors;
struct LookPerson;
struct LookItem;
}
namespace kobble::brain {
class BrainClock;
}

namespace kobble::ui {

class NearbySurroundings;
class WindowRouter;

// The Nearby app's look-around section ("lookScreen"): the switch and its nickname, the countdown,
// hiding and stopping, the waves and invites received and the people here, each with its wave and
// befriend buttons on one shared runner. Look around itself is the model's; this keeps
// only screen state. People are named by their id in base64, items by their id. Main thread only.
class LookScreen final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(kobble::ui::OutcomeRunner* feedback READ feedback CONSTANT)

public:
    // Nicknames are cut to this many characters as they are typed.
    static constexpr std::int64_t nicknameLimit = 20;

    // `doors` and `surroundings` outlive the view model.
    LookScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent = nullptr);
    // On a clock of the caller's for the runner (tests drive it by hand).
    LookScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
               QObject* parent = nullptr);
    ~LookScreen() override;

    int revision() const { return revision_; }
    OutcomeRunner* feedback() { return &feedback_; }
    // Look around, its people or its items changed: the section reads again.
    void refresh();

    // {on, canSwitch, status, ...}; see LookScreenPage.cpp. `nickname` is the field's text.
    Q_INVOKABLE QVariantMap page(const QString& nickname) const;
    // "Switches off in 9:59", split around the time so that its digits can be set apart.
    Q_INVOKABLE QVariantMap countdown() const;
    Q_INVOKABLE QString cut(const QString& nickname) const;
    Q_INVOKABLE QString savedNickname() const;

    // The switch was moved: off stops look around; on starts it, unless the age must be asked
    // first (then "askAge", and nothing starts).
    Q_INVOKABLE QString switchTo(bool on, const QString& nickname);
    Q_INVOKABLE void startNow(const QString& nickname);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleHidden();

    Q_INVOKABLE void wave(const QString& person);
    Q_INVOKABLE void invite(const QString& person);
    Q_INVOKABLE void block(const QString& person);
    Q_INVOKABLE void waveBack(const QString& item);
    Q_INVOKABLE void befriend(const QString& item);
    Q_INVOKABLE void dismiss(const QString& item);

    static void registerWith(WindowRouter& router, LookScreen& screen);

Q_SIGNALS:
    void changed();

private:
    QVariantMap personRow(const app::LookPerson& person) const;
    QVariantMap itemRow(const app::LookItem& item) const;
    std::optional<app::LookPerson> personOf(const QString& key) const;
    std::optional<app::LookItem> itemOf(const QString& id) const;
    // The person as the list shows them now, else as they were when the item came.
    app::LookPerson currentOf(const app::LookItem& item) const;
    // `answering` is the item a wave back answers; once the wave went, the item says so.
    void sendWave(const std::string& source, const app::LookPerson& to,
                  const std::optional<core::Uuid>& answering = std::nullopt);
    void retitleAsItSettles();
    // The last wave's "Sent to" names its person as the list names them now.
    void retitleWave();
    void changedNow();

    // The time and the network, from the model's doors.
    const app::OnlineState& online_;
    const brain::BrainClock& time_;
    NearbySurroundings& surroundings_;
    OutcomeRunner feedback_;
    int revision_ = 0;
    // The last wave's run source and whom it went to (their id).
    std::optional<std::pair<std::string, std::string>> waved_;
    // The waves received that were waved back at.
    std::set<core::Uuid> wavedBack_;
    std::shared_ptr<LookScreen*> self_;
};

// The time left as the countdown shows it, "%d:%02d": whole seconds rounded up, none below zero;
// no deadline counts as none left.
std::string lookTimeLeft(const std::optional<core::Date>& deadline, core::Date now);
// A look-around person's id as the rows name it, in standard base64 with padding.
std::string lookKeyText(const std::string& id);

} // namespace kobble::ui
