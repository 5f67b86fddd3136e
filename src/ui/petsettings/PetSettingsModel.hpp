#pragma once

#include "app/settings/AppSettings.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "core/Uuid.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace kobble::app {
class HouseholdChanges;
class HouseholdReads;
struct Doors;
} // namespace kobble::app

namespace kobble::ui {

// What the pet settings page changes beyond the household's doors: the comfort pet and how much
// drama it makes, and forgetting the taps on the pets' moods, which the household's life keeps.
// Each change lands in the brain's copy once the brain has run it.
class PetSettingsSurroundings {
public:
    virtual ~PetSettingsSurroundings();

    // None: nobody is the comfort pet.
    virtual void setComfortPet(const std::optional<core::Uuid>& pet) = 0;
    virtual void setComfortDrama(brain::ComfortDrama drama) = 0;
    // Else the sentence saying why the taps are still kept.
    virtual std::expected<void, std::string> clearMoodTaps() = 0;
};

// The panel's pet settings page (the context property `petSettings`): how many pets may be out
// and how they behave, and the comfort pet. It keeps nothing: every control reads the model and
// writes back through it.
class PetSettingsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)

public:
    // Reads and stores the settings and reads the household through `doors`.
    PetSettingsModel(const app::Doors& doors, PetSettingsSurroundings& surroundings, QObject* parent = nullptr);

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
    PetSettingsSurroundings& surroundings_;
    int revision_ = 0;
    QString notice_;
};

} // namespace kobble::ui
