#include "app/glue/life/DropIns.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "brain/time/BrainClock.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace kobble::app {

namespace {

constexpr std::array<std::string_view, 6> troubleTraits{"sneaky", "playful", "competitive",
                                                        "oddball", "judgy",   "dramatic"};
constexpr std::array<std::string_view, 5> calmTraits{"chill", "shy", "friendly", "peacemaker", "loyal"};

bool hasAny(const brain::Pet& pet, std::span<const std::string_view> traits) {
    return std::ranges::any_of(pet.traits, [&](const std::string& trait) {
        return std::ranges::find(traits, trait) != traits.end();
    });
}

double chaosFactor(brain::ChaosLevel chaos) {
    switch (chaos) {
    case brain::ChaosLevel::chill: return 1.5;
    case brain::ChaosLevel::normal: return 1.0;
    case brain::ChaosLevel::unhinged: return 0.6;
    }
    return 1.0;
}

double troubleFactor(brain::ChaosLevel chaos) {
    switch (chaos) {
    case brain::ChaosLevel::chill: return 0.5;
    case brain::ChaosLevel::normal: return 1.0;
    case brain::ChaosLevel::unhinged: return 1.5;
    }
    return 1.0;
}

std::vector<brain::Pet> homeZida(const brain::Household& household) {
    std::vector<brain::Pet> home;
    for (const auto& pet : household.zida)
        if (pet.status.is<brain::PetStatus::Home>() && !pet.isStray) home.push_back(pet);
    return home;
}

} // namespace

DropIns::DropIns(const Doors& doors, StageFeatureSurroundings& around, stage::StageController& stage,
                 stage::StageHooks& hooks, stage::StageClock& clock, StageCast& cast, UniformDraw draw)
    : doors_(doors), around_(around), stage_(stage), hooks_(hooks), clock_(clock), cast_(cast),
      draw_(std::move(draw)), lastDropIn_(doors_.clock.now()) {
    // Of the helper cards' buttons, only the drop-in's question to stay is answered so far.
    hearings_.push_back(stage.reports.on<stage::report::CardAction>(
        [this](const stage::report::CardAction& r) { stayCardAction(r.alert, r.action); }));
}

const brain::Household& DropIns::household() const { return doors_.household.brain().household; }

void DropIns::later(double seconds, std::function<void(DropIns&)> body) {
    std::weak_ptr<int> alive = alive_;
    clock_.after(seconds, [this, alive, body = std::move(body)] {
        if (!alive.expired()) body(*this);
    });
}

std::optional<double> DropIns::meanMinutes(AppSettings::DropInRate rate, brain::ChaosLevel chaos) {
    switch (rate) {
    case AppSettings::DropInRate::often: return 25 * chaosFactor(chaos);
    case AppSettings::DropInRate::sometimes: return 60 * chaosFactor(chaos);
    case AppSettings::DropInRate::off: return std::nullopt;
    }
    return std::nullopt;
}

double DropIns::minuteChance(double meanMinutes) {
    const double window = 2 * meanMinutes / 3;
    return window >= 1 ? 1 / window : 1;
}

bool DropIns::troubleOn() const {
    return std::ranges::any_of(cast_.dropIns, [](const auto& entry) { return entry.second.trouble; });
}

bool DropIns::mayStart() const {
    const core::Date current = now();
    return doors_.household.settings().dropIns != AppSettings::DropInRate::off && cast_.dropIns.empty() &&
           (!cast_.calledInUntil || *cast_.calledInUntil < current) &&
           !stage_.isHidden() && !hooks_.surprises().surpriseRunning() && userFree();
}

bool DropIns::userFree() const {
    const signals::SignalSnapshot snapshot = doors_.desktop.snapshot();
    return snapshot.idleSeconds < idleLimit && !doors_.desktop.keepQuiet(snapshot) && !doors_.household.gentleDayOn();
}

void DropIns::presenceTick() {
    const core::Date current = now();
    const auto records = cast_.dropIns; // ending one changes the map
    for (const auto& [pet, record] : records)
        if (record.until <= current && !record.leaving) endDropIn(pet);

    if (!mayStart()) return;
    const auto candidates = homeZida(household());
    if (candidates.empty()) return;
    const brain::Pet& pet = candidates[draw_.pick(candidates.size())];
    const double mean = *meanMinutes(doors_.household.settings().dropIns, household().chaos);
    if (current.since(lastDropIn_) / 60 < mean / 3) return;
    if (draw_() < minuteChance(mean)) startDropIn(pet);
}

double DropIns::troubleChance(const brain::Pet& pet) const {
    double chance = hasAny(pet, troubleTraits) ? 0.55 : 0.3;
    if (hasAny(pet, calmTraits)) chance -= 0.15;
    return std::clamp(chance * troubleFactor(household().chaos), 0.05, 0.8);
}

void DropIns::startDropIn(const brain::Pet& pet, std::optional<bool> trouble) {
    const bool troubled = trouble.value_or(draw_() < troubleChance(pet));
    const core::Date current = now();
    lastDropIn_ = current;
    const double seconds = draw_.between(shortest, longest);
    cast_.dropIns[pet.id] = StageCast::DropIn{.until = current.adding(seconds), .trouble = troubled};
    cast_.refreshStageZida();
    const core::Uuid visitor = pet.id;
    later(greetDelay, [visitor, troubled](DropIns& self) {
        if (!self.cast_.dropIns.contains(visitor)) return;
        self.doors_.voice.speak(visitor, troubled ? "dropin.trouble" : "dropin.hello");
    });
    if (!troubled) return;
    const auto out = household().outZida();
    if (out.empty()) return;
    const core::Uuid target = out[draw_.pick(out.size())].id;
    later(greetDelay + troubleDelay, [visitor, target](DropIns& self) {
        if (self.cast_.dropIns.contains(visitor)) self.forceTrouble(visitor, target);
    });
}

void DropIns::forceTrouble(const core::Uuid& visitor, const core::Uuid& target) {
    std::string surprise = draw_() < 0.5 ? "heist" : "prank";
    doors_.changes.perform(
        [surprise = std::move(surprise), visitor, target](episodes::HouseholdEngine& engine) {
            return engine.forcedSurprise(surprise, {{"a", visitor}, {"b", target}});
        },
        {});
}

void DropIns::endDropIn(const core::Uuid& pet, std::optional<bool> ask) {
    const auto found = cast_.dropIns.find(pet);
    if (found == cast_.dropIns.end()) return;
    const auto* record = household().pet(pet);
    if (!record || !record->status.is<brain::PetStatus::Home>()) {
        cast_.dropIns.erase(found);
        return;
    }
    StageCast::DropIn visit = found->second;
    const bool asks = ask.value_or(draw_() < (visit.trouble ? troubleAskChance : askChance));
    if (visit.asking || !asks) return leave(pet, visit);
    const std::string today = std::to_string(household().day);
    const auto asked = stayAsked_.find(pet);
    // At most one question per pet day, and none into a full desktop.
    if ((asked != stayAsked_.end() && asked->second == today) || household().outZida().size() >= askBelowOut)
        return leave(pet, visit);
    stayAsked_[pet] = today;
    visit.asking = true;
    visit.until = now().adding(askSeconds);
    cast_.dropIns[pet] = visit;
    askToStay(*record);
}

void DropIns::leave(const core::Uuid& pet, StageCast::DropIn record) {
    record.leaving = true;
    cast_.dropIns[pet] = record;
    doors_.voice.speak(pet, "dropin.bye");
    later(goodbyeDelay, [pet](DropIns& self) {
        const auto found = self.cast_.dropIns.find(pet);
        if (found == self.cast_.dropIns.end() || !found->second.leaving) return;
        self.cast_.dropIns.erase(found);
        self.cast_.refreshStageZida();
    });
}

} // namespace kobble::app
