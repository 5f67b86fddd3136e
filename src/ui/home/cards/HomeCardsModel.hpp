#pragma once

#include "ui/home/cards/HomeCards.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kobble::app {
class HouseholdLife;
template <class T>
class Service;
} // namespace kobble::app

namespace kobble::ui {

class PanelSurroundings;
class WindowHousehold;
class WindowRouter;

// The home page's cards for QML (the context property `cards`): live now, up next, the cards that
// ask for an answer, holding and staying awake, quick settings, getting started and out now, read
// afresh at each refresh; their buttons go to the household through the windows' household door,
// to the stage through the panel's `PanelSurroundings` and to the windows through the router. Bindings name `revision`, which
// moves at every refresh. Main thread only.
class HomeCardsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // `household`, `surroundings` and the household life's slot `life` (the farewell's answers)
    // outlive the view model.
    HomeCardsModel(WindowHousehold& household, PanelSurroundings& surroundings,
                   const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent = nullptr);

    int revision() const { return revision_; }
    const HomeCards& current() const { return cards_; }

    // Reads the model again and tells the views.
    Q_INVOKABLE void refresh();

    // Each card as a map (see HomeCardsModel.cpp); an absent card is an empty map.
    Q_INVOKABLE QVariantMap liveNow() const;
    Q_INVOKABLE QVariantMap upNext() const;
    Q_INVOKABLE QVariantMap attention() const;
    Q_INVOKABLE QVariantMap holding() const;
    Q_INVOKABLE QVariantMap quick() const;
    Q_INVOKABLE QVariantMap starter() const;
    Q_INVOKABLE QVariantMap outNow() const;

    // Live now and up next.
    Q_INVOKABLE void openLive(const QString& id);
    Q_INVOKABLE void openApp(const QString& app);
    // The cards that ask for an answer.
    Q_INVOKABLE void respondToOpp(int response);
    Q_INVOKABLE void finishPermissions();
    Q_INVOKABLE void saveMoment();
    Q_INVOKABLE void dismissMoment();
    Q_INVOKABLE void packAway();
    Q_INVOKABLE void letter(const QString& pet);
    Q_INVOKABLE void letOut(const QString& pet);
    Q_INVOKABLE void sayGoodbye(const QString& pet);
    Q_INVOKABLE void letStay(const QString& pet);
    Q_INVOKABLE void readPostcard();
    Q_INVOKABLE void acceptStray();
    Q_INVOKABLE void sendStrayAway();
    Q_INVOKABLE void answerLoan(const QString& belonging, const QString& choice);
    // Holding and staying awake.
    Q_INVOKABLE void letItSleep();
    Q_INVOKABLE void held(const QString& action, const QString& item);
    // Quick settings.
    Q_INVOKABLE void setChaos(const QString& level);
    Q_INVOKABLE void setActivity(const QString& level);
    Q_INVOKABLE void toggleSounds();
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void volumeReleased();
    Q_INVOKABLE void setTalking(bool on);
    Q_INVOKABLE void setAmbient(bool on);
    Q_INVOKABLE void setNotch(bool on);
    Q_INVOKABLE void setSpeech(const QString& level);
    Q_INVOKABLE void setVisitors(const QString& style);
    Q_INVOKABLE void quiet();
    // Getting started.
    Q_INVOKABLE void starterTask(const QString& task);
    Q_INVOKABLE void hideStarter();
    Q_INVOKABLE void answerSports(bool follow);
    Q_INVOKABLE void startFocus();
    Q_INVOKABLE void chooseHelpers();
    Q_INVOKABLE void dressUp(const QString& pet);
    // Out now.
    Q_INVOKABLE void showProfile(const QString& pet);
    Q_INVOKABLE void bringOut(const QString& pet);

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void(app::AppSettings&)>& edit);
    std::optional<core::Uuid> firstOut() const;

    WindowHousehold& household_;
    PanelSurroundings& surroundings_;
    const app::Service<app::HouseholdLife>& life_;
    WindowRouter& router_;
    HomeCards cards_;
    int revision_ = 0;
};

} // namespace kobble::ui
