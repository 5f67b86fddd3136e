/*
 * Backs the pet settings page with option lists, current values and one entry point for changes,
 * all keyed by field name. Plain settings go through `edit()`, which stores a changed copy and
 * redraws, while the comfort pet, its drama and the mood taps go to the household's life. Reads
 * return to the model each time; only the revision and the last notice are held here.
 */
#include "ui/petsettings/PetSettingsModel.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

QString settingsText(const std::string& text) { return QString::fromStdString(text); }

// The value has the same form that `value()` returns and `choose()` takes for the field.
QVariantMap option(const QVariant& value, const std::string& label) {
    return {{"value", value}, {"label", settingsText(label)}};
}

// The switches of the page, by field name.
bool app::AppSettings::*switchOf(const QString& field) {
    if (field == "dressForActivity") return &app::AppSettings::dressForActivity;
    if (field == "opps") return &app::AppSettings::opps;
    if (field == "comfortScarf") return &app::AppSettings::comfortScarf;
    if (field == "comfortMorningAsk") return &app::AppSettings::comfortMorningAsk;
    if (field == "comfortSoftNudges") return &app::AppSettings::comfortSoftNudges;
    if (field == "comfortStaysClose") return &app::AppSettings::comfortStaysClose;
    return nullptr;
}

} // namespace

// `doors` itself is not kept, only what it leads to, so the household reads, the changes and the
// life slot must outlive this object.
PetSettingsModel::PetSettingsModel(const app::Doors& doors, const app::Service<app::HouseholdLife>& life, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), life_(life) {}

// The revision moves before the signal, so a binding that runs on it already reads the new number.
void PetSettingsModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QString PetSettingsModel::text(const QString& english) const { return settingsText(content::L(english.toStdString())); }

// Works on a full copy so that the fields `change` leaves alone are stored back as they were.
// `change` runs before this returns, which is why `choose()` can capture its locals by reference.
void PetSettingsModel::edit(const std::function<void(app::AppSettings&)>& change) {
    app::AppSettings settings = household_.settings();
    change(settings);
    changes_.setSettings(std::move(settings));
    refresh();
}

QVariantList PetSettingsModel::onScreenOptions() const {
    const auto counted = static_cast<int>(household_.brain().household.countedZida().size());
    // With no pets counted the bound is still 1, giving the choices 0 and 1; with 3 counted they
    // run from 0 to 3.
    const int bound = std::clamp(counted, 1, brain::Household::petLimit);
    QVariantList options{option(0, content::L("Everyone I bring out"))};
    for (int n = 1; n <= bound; ++n) options.append(option(n, std::to_string(n)));
    return options;
}

// The values are enum ids that `choose()` looks up again; one the enum does not know would be
// ignored there.
QVariantList PetSettingsModel::buildOptions() const {
    return {option("often", content::L("Often")), option("sometimes", content::L("Now and then")),
            option("rarely", content::L("Rarely")), option("off", content::L("Never"))};
}

QVariantList PetSettingsModel::dropInOptions() const {
    return {option("often", content::L("Often")), option("sometimes", content::L("Now and then")),
            option("off", content::L("Off"))};
}

QVariantList PetSettingsModel::comfortPetOptions() const {
    QVariantList options{option("", content::L("Nobody"))};
    for (const auto& pet : household_.brain().household.zida) {
        // Only pets in the box are skipped, so one that is visiting or on vacation can still be
        // chosen.
        if (pet.status.is<brain::PetStatus::InBox>()) continue;
        options.append(option(settingsText(pet.id.text()), pet.name));
    }
    return options;
}

QVariantList PetSettingsModel::dramaOptions() const {
    QVariantList options;
    // The levels come from the enum's own id table, in its order, so one added there appears here
    // too.
    for (const auto id : core::EnumIds<brain::ComfortDrama>::ids) {
        options.append(option(settingsText(std::string(id)), brain::label(*core::enumFromId<brain::ComfortDrama>(id))));
    }
    return options;
}

brain::ComfortDrama PetSettingsModel::drama() const {
    return household_.brain().household.comfortDrama.value_or(brain::ComfortDrama::light);
}

bool PetSettingsModel::hasComfortPet() const {
    return household_.brain().household.comfortPetID.has_value();
}

QVariant PetSettingsModel::value(const QString& field) const {
    const app::AppSettings& settings = household_.settings();
    if (field == "onScreenAtOnce") return static_cast<int>(settings.onScreenAtOnce);
    if (field == "buildRate") return settingsText(std::string(core::enumId(settings.buildRate)));
    if (field == "dropIns") return settingsText(std::string(core::enumId(settings.dropIns)));
    if (field == "drama") return settingsText(std::string(core::enumId(drama())));
    if (field == "comfortPet") {
        const auto& pet = household_.brain().household.comfortPetID;
        // No comfort pet reads as an empty string, whereas an unknown field gives an invalid
        // QVariant.
        return pet ? settingsText(pet->text()) : QString();
    }
    if (const auto flag = switchOf(field)) return settings.*flag;
    return {};
}

QString PetSettingsModel::dramaDetail() const { return settingsText(brain::detail(drama())); }

void PetSettingsModel::choose(const QString& field, const QVariant& value) {
    const std::string chosen = value.toString().toStdString();
    // Zero stands for everyone, and both negative numbers and values that do not convert end up as
    // 0.
    if (field == "onScreenAtOnce") return edit([&](app::AppSettings& s) { s.onScreenAtOnce = std::max(0, value.toInt()); });
    if (field == "buildRate") {
        if (const auto rate = core::enumFromId<brain::BuildRate>(chosen)) edit([&](app::AppSettings& s) { s.buildRate = *rate; });
        return;
    }
    if (field == "dropIns") {
        if (const auto rate = core::enumFromId<app::AppSettings::DropInRate>(chosen)) {
            edit([&](app::AppSettings& s) { s.dropIns = *rate; });
        }
        return;
    }
    // This and the drama bypass `edit()`, so the revision does not move here; the page redraws
    // when `refresh()` is next called.
    if (field == "comfortPet") return life_->setComfortPet(core::Uuid::parse(chosen));
    if (field == "drama") {
        if (const auto level = core::enumFromId<brain::ComfortDrama>(chosen)) life_->setComfortDrama(*level);
        return;
    }
    // A name that matches no field or switch changes nothing.
    if (const auto flag = switchOf(field)) edit([&](app::AppSettings& s) { s.*flag = value.toBool(); });
}

// Success also wipes the notice of an earlier failure. The notice is set before `refresh()`
// because its property is announced by the same signal.
void PetSettingsModel::clearTaps() {
    const auto cleared = life_->clearMoodTaps();
    notice_ = cleared ? QString() : settingsText(cleared.error());
    refresh();
}

} // namespace kobble::ui

#include "moc_PetSettingsModel.cpp"
