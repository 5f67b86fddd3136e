#pragma once

#include "app/doors/Doors.hpp"
#include "app/onboarding/OnboardingFlow.hpp"
#include "ui/kit/LanguageMenu.hpp"
#include "ui/onboarding/OnboardingSurroundings.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

namespace kobble::ui {

// The onboarding window's view model (the context property `onboardingModel`): the flow's state
// read by the steps, and their actions. Each opening of the window starts the flow over
// (`restart`). Bindings name `revision`, which moves on every change. Main thread only.
class OnboardingModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // The flow runs on `doors` and `desk`, the window beside it reads `surroundings`, all of which
    // outlive the view model, as does `language`, the language menu's choice.
    OnboardingModel(const app::Doors& doors, app::OnboardingFlowSurroundings& desk, OnboardingSurroundings& surroundings,
                    LanguageChoice& language, QObject* parent = nullptr);
    ~OnboardingModel() override;

    int revision() const { return revision_; }
    app::OnboardingFlow& flow() { return *flow_; }
    const app::OnboardingFlow& flow() const { return *flow_; }

    Q_INVOKABLE void restart();
    // Something the steps read changed outside the flow (a league's teams came).
    void refresh() { bump(); }
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;

    // --- the bar ---
    Q_INVOKABLE QString step() const;
    Q_INVOKABLE int position() const { return flow_->position(); }
    Q_INVOKABLE int stepCount() const { return static_cast<int>(flow_->visibleSteps().size()); }
    Q_INVOKABLE bool canContinue() const { return flow_->canContinue(); }
    Q_INVOKABLE bool canGoBack() const { return flow_->canGoBack(); }
    Q_INVOKABLE QString forwardLabel() const;
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();

    // --- a field of the flow or the settings by name: a bool, or a choice's id ---
    Q_INVOKABLE QVariant value(const QString& field) const;
    Q_INVOKABLE void set(const QString& field, const QVariant& value);
    // A choice's options: {value, label}.
    Q_INVOKABLE QVariantList options(const QString& field) const;
    // The line under a dial that follows its value.
    Q_INVOKABLE QString detail(const QString& field) const;

    // --- pets ---
    // Every starting pet: {id, name (shown), kind, line, picked, hint (what a click does, for screen
    // readers), tint (behind the portrait), bars: [{label, colour, score, spoken}]}.
    Q_INVOKABLE QVariantList starters() const;
    // The picked pets in pick order: {id, name, nameLength (its characters), kind, line, defaultName,
    // renamed}.
    Q_INVOKABLE QVariantList picked() const;
    // The most characters a name keeps: typing stops there.
    Q_INVOKABLE int nameLimit() const { return static_cast<int>(app::OnboardingFlow::nameLimit); }
    Q_INVOKABLE int pickCount() const { return static_cast<int>(flow_->state().picks.size()); }
    Q_INVOKABLE void togglePick(const QString& id);
    Q_INVOKABLE void setName(const QString& id, const QString& name);
    Q_INVOKABLE void useDefaultName(const QString& id);
    Q_INVOKABLE QString comfortPick() const;
    // "" chooses no comfort pet.
    Q_INVOKABLE void chooseComfort(const QString& id);
    Q_INVOKABLE void comfortShown();
    Q_INVOKABLE void hearIt();
    // The comfort pet's sample: {line ("" when it has none), sentence}.
    Q_INVOKABLE QVariantMap comfortSample() const;
    Q_INVOKABLE void bringHousehold() { surroundings_.bringHousehold(); }

    // --- groups, services, displays, permissions ---
    Q_INVOKABLE QVariantList groups() const;
    Q_INVOKABLE void toggleGroup(const QString& id);
    // {group, services: [{id, name, chosen}]}
    Q_INVOKABLE QVariantList services() const;
    Q_INVOKABLE void toggleService(const QString& id);
    // The leagues of the league menu: {value, label}.
    Q_INVOKABLE QVariantList leagues() const;
    // The league the follow step opens on: one the service lists.
    Q_INVOKABLE QString firstLeague() const;
    // The league's teams matching the search: {loading, problem, canRetry, teams: [{id, name, chosen}]}.
    // Only a read: the step loads a league with `loadTeams` when it shows it or tries again.
    Q_INVOKABLE QVariantMap teams(const QString& league, const QString& query) const;
    Q_INVOKABLE void loadTeams(const QString& league);
    // The picked teams' names in pick order, joined by ", ".
    Q_INVOKABLE QString followedTeamNames() const;
    // Picks or unpicks one of the league's teams; false when ten are picked already.
    Q_INVOKABLE bool pickTeam(const QString& league, const QString& id);
    // {id, name, isMain, x, y, width, height}
    Q_INVOKABLE QVariantList displays() const;
    // The pet's own home display: "*", a display id, or null when it follows everyone's.
    Q_INVOKABLE QVariant petHome(const QString& pet) const;
    Q_INVOKABLE void setPetHome(const QString& pet, const QVariant& display);
    Q_INVOKABLE void pickScreenshotsFolder();
    Q_INVOKABLE QString folderNotice() const { return QString::fromStdString(surroundings_.folderNotice()); }
    // The permission shown: {id, title, why, symbol}; empty when there is none.
    Q_INVOKABLE QVariantMap permission() const;
    Q_INVOKABLE void allow(const QString& id);

    // --- the language menu ---
    Q_INVOKABLE QString languageTitle() const { return language_.title(); }
    Q_INVOKABLE QVariantList languageItems() const { return language_.items(); }
    Q_INVOKABLE void chooseLanguage(const QString& code) { (void)language_.choose(code); }

Q_SIGNALS:
    void changed();

private:
    class Redrawing;

    void bump();

    app::Doors doors_;
    std::unique_ptr<Redrawing> desk_;
    OnboardingSurroundings& surroundings_;
    LanguageMenu language_;
    std::unique_ptr<app::OnboardingFlow> flow_;
    int revision_ = 0;
};

} // namespace kobble::ui
