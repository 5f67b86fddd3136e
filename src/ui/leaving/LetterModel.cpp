/*
 * Builds the leaving letter and its win-back card from the household, and sends the user's steps
 * and treats back as brain inputs. Nothing is changed here directly: the card shows a step as done
 * once the household itself lists it, and refresh() raises the revision so that bindings read
 * again. The lofi step also plays a timed row of chimes through the surroundings and the main
 * timer.
 */
#include "ui/leaving/LetterModel.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/Answers.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/leaving/LeavingSurroundings.hpp"

#include <QVariantList>

#include <cmath>

namespace kobble::ui {

namespace {

std::optional<core::Uuid> letterPet(const QString& text) { return core::Uuid::parse(text.toStdString()); }

} // namespace

LetterModel::LetterModel(const app::Doors& doors, LeavingSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), timer_(doors.timer),
      surroundings_(surroundings) {}

void LetterModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

QString LetterModel::text(const QString& english) const { return qUtf8(content::L(english.toStdString())); }

QVariantMap LetterModel::letter(const QString& petText) const {
    const auto id = letterPet(petText);
    const brain::Pet* pet = id ? household_.brain().household.pet(*id) : nullptr;
    // Also the answer for text that is no id. The map then has no other key, so a view must look
    // at "found" first.
    if (!pet) return {{"found", false}};

    // Null for a pet at home; this one pointer decides the title, the "since" line and "inBox".
    const auto* box = pet->status.as<brain::PetStatus::InBox>();
    const content::TextValues name{{"name", pet->name}};
    // Halves away from zero, as the trust meter's own steps round.
    const long trust = std::lround(pet->trust);
    QVariantList steps;
    // Steps come in the enum's order. The household keeps the finished ones by their id text, so
    // the same id names the row and finds its tick.
    for (const auto step : core::allCases<brain::WinBackStep>()) {
        const std::string raw(core::enumId(step));
        steps.append(QVariantMap{{"id", qUtf8(raw)}, {"label", qUtf8(brain::label(step))},
                                 {"done", pet->winBackSteps.contains(raw)}});
    }
    // The exact trust goes out beside the rounded one: 6.5 is sent as 6.5, as 7 and as "7 / 10" in
    // the label.
    return {{"found", true},
            {"name", qUtf8(pet->name)},
            {"signature", qUtf8("\u2014 " + pet->name)},
            {"inBox", box != nullptr},
            {"title", qUtf8(content::L(box ? "{name} moved out" : "{name} is home", name))},
            {"since", box ? qUtf8(content::L("Living in the box since {time}", {{"time", surroundings_.time(box->since)}}))
                          : QString()},
            {"trust", pet->trust},
            {"trustNumber", static_cast<int>(trust)},
            {"trustLabel", qUtf8(content::L("{count} / 10", {{"count", content::LN(trust)}}))},
            {"winTitle", qUtf8(content::L("Win {name} back", name))},
            {"note", qUtf8(content::L("Do nothing and {name} comes back on their own within 7 days. They'll remember either way.", name))},
            {"steps", steps}};
}

void LetterModel::doStep(const QString& pet, const QString& stepText) {
    const auto id = letterPet(pet);
    const auto step = core::enumFromId<brain::WinBackStep>(stepText.toStdString());
    // Both ids are checked before anything happens, so a malformed pet id neither sounds the
    // chimes nor reaches the brain.
    if (!id || !step) return;
    if (*step == brain::WinBackStep::lofi) playChimes();
    changes_.act(brain::BrainInput{brain::input::WinBack{*id, *step}});
}

void LetterModel::treat(const QString& pet) {
    if (const auto id = letterPet(pet)) changes_.act(brain::BrainInput{brain::input::BoxTreat{*id}});
}

// The playlist sounds even for a user who switched sounds off; their setting, as it is by then,
// comes back once it has played.
void LetterModel::playChimes() {
    // Sounds must be on before the first chime, which is due at 0 s. The others follow at 1.2,
    // 2.4, 3.6 and 4.8 s, which leaves 2.2 s before the setting returns at 7 s.
    surroundings_.setSoundsEnabled(true);
    for (int n = 0; n < chimes; ++n)
        timer_.later(n * chimeSpacing, [&surroundings = surroundings_] { surroundings.chime(); });
    // The timed jobs capture the surroundings and the household, not this model, so those two must
    // live until the last job has run.
    timer_.later(soundsRestoredAfter, [&surroundings = surroundings_, &household = household_] {
        surroundings.setSoundsEnabled(household.settings().soundsOn);
    });
}

} // namespace kobble::ui
