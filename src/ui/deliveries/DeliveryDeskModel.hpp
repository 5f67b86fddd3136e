#pragma once

#include "ui/deliveries/DeskState.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <string>

namespace kobble::ui {

// The delivery desk as its view reads it (the context property `desk`): everything on screen in
// one map, rebuilt after each change, and the user's actions. Each opening starts a fresh desk.
// Friends' names and the words of a delivery reach the view as they stand; the view shows them
// as plain text. Main thread only.
class DeliveryDeskModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    static constexpr const char* window = "delivery-desk";

    // Over reads that outlive it.
    explicit DeliveryDeskModel(DeskReads reads, QObject* parent = nullptr);

    // A fresh composition for the friend, or for none.
    void open(std::optional<std::string> friendID);
    const DeskState& desk() const { return desk_; }

    QVariantMap view() const;
    Q_INVOKABLE QString text(const QString& english) const;
    // The bar's segments for its width.
    Q_INVOKABLE QVariantList segments(double width) const;

    // The view shows: a fresh composition for the friend named, or for none (empty), its defaults
    // filled.
    Q_INVOKABLE void start(const QString& friendID);
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // Reads the model again: the guest may have gone, a route may have come.
    Q_INVOKABLE void refresh();

    Q_INVOKABLE void chooseRecipient(const QString& friendID);
    Q_INVOKABLE void chooseRoute(const QString& route);
    Q_INVOKABLE void choosePet(const QString& pet);
    Q_INVOKABLE void setCostume(bool on);
    Q_INVOKABLE void setMood(const QString& mood);
    Q_INVOKABLE void setLevel(int level);
    // "template:<id>", "saved:<uuid>" or "mood".
    Q_INVOKABLE void startFrom(const QString& choice);
    Q_INVOKABLE void setBlank(const QString& slot, const QString& typed);
    Q_INVOKABLE void setLine(const QString& beat, const QString& typed);
    Q_INVOKABLE void setMove(const QString& beat, const QString& move);
    // An empty prop takes it away.
    Q_INVOKABLE void setProp(const QString& beat, const QString& prop);
    Q_INVOKABLE void setSign(const QString& beat, const QString& word);
    Q_INVOKABLE void setEnter(const QString& id);
    Q_INVOKABLE void setExit(const QString& id);
    Q_INVOKABLE void setGood(const QString& id);
    Q_INVOKABLE void addStep();
    Q_INVOKABLE void moveStep(const QString& beat, int offset);
    Q_INVOKABLE void removeStep(const QString& beat);

    Q_INVOKABLE void preview();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void askToSave();
    Q_INVOKABLE void save(const QString& name);
    Q_INVOKABLE void cancelSave();
    Q_INVOKABLE void send();
    // A button of the send's banner: "Make a new one" forgets the pending delivery, any other sends.
    Q_INVOKABLE void bannerChose(const QString& label);
    Q_INVOKABLE void dismissOutcome();

Q_SIGNALS:
    void changed();

private:
    void changedNow();

    DeskReads reads_;
    DeskState desk_;
    QVariantMap shown_;
};

} // namespace kobble::ui
