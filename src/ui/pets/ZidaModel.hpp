#pragma once

#include "brain/household/Household.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/pets/PetsSurroundings.hpp"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace kobble::app {
class HouseholdLife;
template <class T>
class Service;
} // namespace kobble::app

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The pets app's view model (the context property `zida`): the roster, the pets away with their
// call-back, today's stray and check-in, and the comfort pet's card, read afresh from the model
// through `PetsSurroundings`; bindings name `revision`, which moves whenever the household may have
// changed. Pet ids cross to QML as UUID text. Main thread only.
class ZidaModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // The call-backs of the away rows: one at a time, each run's source its pet's id.
    Q_PROPERTY(kobble::ui::OutcomeRunner* calling READ calling CONSTANT)

public:
    ZidaModel(WindowHousehold& household, PetsSurroundings& pets,
              const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent = nullptr);
    // On the runner's clock of the caller's (tests move it by hand).
    ZidaModel(WindowHousehold& household, PetsSurroundings& pets,
              const app::Service<app::HouseholdLife>& life, WindowRouter& router, OutcomeFeedback::Clock clock,
              QObject* parent = nullptr);

    int revision() const { return revision_; }
    Q_INVOKABLE void refresh();

    // {header, cells: [{id, name, form: "here" | "away", out, rare, opacity, where, leaving,
    // accessible, tooltip}], adopt, notFound}
    Q_INVOKABLE QVariantMap roster() const;
    // [{id, name, isAt, when, spoken}]: the pets away on a trip, where and since when.
    Q_INVOKABLE QVariantList away() const;
    // {stray: {name, kind, fur, status, asked, feeds, canFeed} or null, title, status, claimable}
    Q_INVOKABLE QVariantMap visitors() const;
    // {id, name, mood, subtitle, out, breathing, gentle}; empty without a comfort pet.
    Q_INVOKABLE QVariantMap comfort() const;
    // [{id, name, line, swaps: [{id, name, label}]}]: the pets on vacation, and whom each could
    // swap places with.
    Q_INVOKABLE QVariantList vacation() const;
    OutcomeRunner* calling() { return &calling_; }

    Q_INVOKABLE void toggleOut(const QString& pet);
    Q_INVOKABLE void treat(const QString& pet);
    Q_INVOKABLE void openProfile(const QString& pet);
    Q_INVOKABLE void farewell(const QString& pet);
    Q_INVOKABLE void adopt();
    Q_INVOKABLE void callBack(const QString& pet);
    Q_INVOKABLE void swapVacation(const QString& bringBack, const QString& sendAway);
    Q_INVOKABLE void feedStray();
    Q_INVOKABLE void shooStray();
    Q_INVOKABLE void acceptStray();
    Q_INVOKABLE void claimCheckIn();
    Q_INVOKABLE void openVisitors();
    Q_INVOKABLE void askHowsToday();
    Q_INVOKABLE void breathe();
    Q_INVOKABLE void gentleDay();

Q_SIGNALS:
    void changed();

private:
    const brain::Pet* comfortPet() const;
    void act(episodes::EngineInput input);

    WindowHousehold& household_;
    PetsSurroundings& pets_;
    const app::Service<app::HouseholdLife>& life_; // the farewell's answers
    WindowRouter& router_;
    OutcomeRunner calling_;
    int revision_ = 0;
};

// Whether the household's great farewell under way is this pet's.
bool isLeaving(const brain::Household& household, const core::Uuid& pet);

} // namespace kobble::ui
