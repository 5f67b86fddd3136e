#pragma once

#include "app/age/AgeGate.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class OnlineState;
}

namespace kobble::ui {
class FriendsAppsSurroundings;
}

namespace kobble::ui::social {

// What the age question (qml/social/AgeGateSheet.qml) reads and does: the status of the stored
// answer, read again at every change of the settings; the months and years it offers; answering;
// and leaving Friends for a household that joined before the question was asked. The answer stays
// on this computer: the model stores it in the settings. Main thread only.
class AgeGateModel final : public QObject {
    Q_OBJECT
    // "notAnswered", "oldEnough" or "tooYoung".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // Whether this household had joined Friends: a display name and a friends identity.
    Q_PROPERTY(bool joined READ joined NOTIFY changed)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)

public:
    // Gets none once the household is gone from the service, else why it is not.
    using Left = std::function<void(std::optional<std::string>)>;
    // `online` (the model's door of the user's place in Friends) and `surroundings` outlive the
    // view model.
    AgeGateModel(const app::OnlineState& online, FriendsAppsSurroundings& surroundings, QObject* parent = nullptr);
    ~AgeGateModel() override;

    QString status() const;
    bool joined() const;
    bool leaving() const { return leaving_; }

    // The month names of the user's language, standing alone, January first.
    Q_INVOKABLE QStringList monthNames() const;
    Q_INVOKABLE QVariantList years() const;
    // Answers the question; gives the status it leads to. A month or year out of range is no answer.
    Q_INVOKABLE QString answer(int birthMonth, int birthYear);
    // Leaves Friends; `left` tells how it went. A second press while one leave runs does nothing.
    Q_INVOKABLE void leave();

    void refresh() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
    // `gone` once the household has left; else `refusal` says why it has not.
    void left(bool gone, const QString& refusal);

private:
    const app::OnlineState& online_;
    FriendsAppsSurroundings& surroundings_;
    bool leaving_ = false;
    // Answers that come after the model is gone find it expired.
    std::shared_ptr<AgeGateModel*> self_;
};

} // namespace kobble::ui::social
