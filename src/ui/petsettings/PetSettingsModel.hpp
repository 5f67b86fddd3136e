#pragma once

#include "app/settings/AppSettings.hpp"
#include "brain/household/ComfortDrama.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

namespace kobble::app {
class HouseholdChanges;
class HouseholdLife;
class HouseholdReads;
struct Doors;
template <class T>
class Service;
} // namespace kobble::app

namespace kobble::ui {

// The panel's pet settings page (the context property `petSettings`): how many pets may be out
// and how they behave, and the comfort pet. It keeps nothing: every control reads the model and
// writes back through it; the comfort pet, its drama and forgetting the mood taps go to the
// household's life, and land in the brain's copy once the brain has run them.
class PetSettingsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)

public:
    // Reads and stores the settings and reads the household through `doors`; `life` is the model's
    // slot of the household's life, asked anew at each change.
    PetSettingsModel(const app::Doors& doors, const app::Service<app::HouseholdLife>& life, QObject* parent = nullptr);

    int revision() const { return revision_; }
    // What the clear button found, when it could not clear; empty otherwise.
    QString notice() const { return notice_; }
    // Redraws the page; told of every new copy of the model's household and every settings change.
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // "Everyone I bring out" (0), then 1 up to the pets counted, at most 10 and at least 1.
    Q_INVOKABLE QVariantList onScreenOptions() const;
    Q_INVOKABLE QVariantList buildOptions() const;
    Q_INVOKABLE QVariantList dropInOptions() const;
    // "Nobody", then every pet not in the box, in household order.
    Q_INVOKABLE QVariantList comfortPetOptions() const;
    Q_INVOKABLE QVariantList dramaOptions() const;
    // The stored values, by field name: "onScreenAtOnce", "buildRate", "dropIns", "comfortPet",
    // "drama" (light when none is stored), and the switches.
    Q_INVOKABLE QVariant value(const QString& field) const;
    Q_INVOKABLE QString dramaDetail() const;
    Q_INVOKABLE bool hasComfortPet() const;
    Q_INVOKABLE void choose(const QString& field, const QVariant& value);
    Q_INVOKABLE void clearTaps();

Q_SIGNALS:
    void changed();

private:
    void edit(const std::function<void(app::AppSettings&)>& change);
    brain::ComfortDrama drama() const;

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const app::Service<app::HouseholdLife>& life_;
    int revision_ = 0;
    QString notice_;
};

} // namespace kobble::ui
