#include "brain/mind/Brain.hpp"

#include "brain/belongings/Belongings.hpp"
#include "brain/belongings/Wardrobe.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/social/Gestures.hpp"
#include "brain/mind/social/Talks.hpp"
#include "brain/mind/story/Fights.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/travel/Travel.hpp"

#include <variant>

namespace kobble::brain {

namespace {

// One overload per input: the operation that serves it.
struct Router {
    Brain& brain;

    BrainEvents operator()(const input::Pet& in) const { return brain.pet(in.pet, false); }
    BrainEvents operator()(const input::Treat& in) const { return brain.treat(in.pet); }
    BrainEvents operator()(const input::PickUp& in) const { return brain.pickUp(in.pet); }
    BrainEvents operator()(const input::Thrown& in) const { return brain.thrown(in.pet); }
    BrainEvents operator()(const input::DragOffWork& in) const { return {BrainEvent::speak(in.pet, "sits.dragged")}; }
    BrainEvents operator()(const input::SurpriseChoice& in) const {
        return surprises::choose(brain, in.surprise, in.choice);
    }
    BrainEvents operator()(const input::SurpriseEnded& in) const { return surprises::end(brain, in.surprise); }
    BrainEvents operator()(const input::FightIntervened& in) const { return fights::peacemakerIntervened(brain, in.fight); }
    BrainEvents operator()(const input::MemoryMomentChoice& in) const {
        return talks::answerMemoryMoment(brain, in.moment, in.choice);
    }
    BrainEvents operator()(const input::MakeItUp& in) const { return talks::makeItUp(brain, in.memory); }
    BrainEvents operator()(const input::MakePeace& in) const { return talks::makePeace(brain, in.a, in.b); }
    BrainEvents operator()(const input::GroupHang&) const { return gestures::groupHang(brain); }
    BrainEvents operator()(const input::TreatsForAll&) const { return brain.treatsForAll(); }
    BrainEvents operator()(const input::Brb&) const { return gestures::brb(brain); }
    BrainEvents operator()(const input::Talk& in) const { return talks::talk(brain, in.answer); }
    BrainEvents operator()(const input::WinBack& in) const { return gestures::winBack(brain, in.pet, in.step); }
    BrainEvents operator()(const input::BoxTreat& in) const { return brain.boxTreat(in.pet); }
    BrainEvents operator()(const input::Rename& in) const { return gestures::rename(brain, in.pet, in.name); }
    BrainEvents operator()(const input::BringOut& in) const { return gestures::bringOut(brain, in.pet); }
    BrainEvents operator()(const input::SendHome& in) const { return gestures::sendHome(brain, in.pet); }
    BrainEvents operator()(const input::SetChaos& in) const {
        brain.household.chaos = in.level;
        return {};
    }
    BrainEvents operator()(const input::CareAnswered& in) const {
        return {BrainEvent::speak(in.pet, in.good ? "care.good" : "care.notreally")};
    }
    BrainEvents operator()(const input::ChangeClothes& in) const {
        return belongings::changeClothes(brain, in.pet);
    }
    BrainEvents operator()(const input::DressesThemselves& in) const {
        const auto index = brain.household.index(in.pet);
        if (!index) return {};
        brain.household.zida[*index].dressesThemselves = in.on;
        return {BrainEvent::petStatusChanged(in.pet)};
    }
    BrainEvents operator()(const input::SetComfortPet& in) const { return comfortpet::set(brain, in.pet); }
    BrainEvents operator()(const input::ComfortVisit& in) const { return comfortpet::visit(brain, in.pet); }
    BrainEvents operator()(const input::SetComfortDrama& in) const {
        brain.household.comfortDrama = in.drama;
        return {};
    }
    BrainEvents operator()(const input::AssignSportsSides&) const { return group::assignSportsSides(brain); }
    BrainEvents operator()(const input::SetSportsSides& in) const {
        group::setSportsSides(brain, in.sides);
        return {};
    }
    BrainEvents operator()(const input::SportsResult& in) const {
        return group::sportsResult(brain, in.yoursWon, in.team);
    }
    BrainEvents operator()(const input::ProjectAdmired& in) const {
        return group::projectAdmired(brain, in.builder, in.admirer, in.project);
    }
    BrainEvents operator()(const input::ProjectWrecked& in) const {
        return group::projectWrecked(brain, in.builder, in.vandal, in.project);
    }
    BrainEvents operator()(const input::ProjectDefended& in) const {
        return group::projectDefended(brain, in.builder, in.defenders, in.vandal, in.project);
    }
    BrainEvents operator()(const input::WindowDefended& in) const {
        return group::windowDefended(brain, in.owner, in.intruder);
    }
    BrainEvents operator()(const input::InstinctChase& in) const {
        return group::instinctChased(brain, in.chaser, in.target, in.caught);
    }
    BrainEvents operator()(const input::Bonked& in) const { return group::bonked(brain, in.flung, in.onto); }
    BrainEvents operator()(const input::Rescued& in) const {
        return group::rescued(brain, in.hero, in.runner, in.chaser);
    }
    BrainEvents operator()(const input::MatchDayKits& in) const {
        return belongings::matchDayKits(brain, in.kits);
    }
    BrainEvents operator()(const input::OppVisit& in) const { return opps::oppVisit(brain, in.visit); }
    BrainEvents operator()(const input::OppScare& in) const { return opps::oppScare(brain, in.report); }
    BrainEvents operator()(const input::SetOccasion& in) const {
        return belongings::setOccasion(brain, in.occasion);
    }
    BrainEvents operator()(const input::ShowPlayed& in) const { return group::showPlayed(brain, in.outcome); }
    BrainEvents operator()(const input::LoanAnswer& in) const {
        return belongings::answerLoan(brain, in.belonging, in.choice);
    }
    BrainEvents operator()(const input::CaseAnswer& in) const {
        return justice::answerCase(brain, in.caseID, in.answer);
    }
    BrainEvents operator()(const input::CaseRuling& in) const { return justice::ruleCase(brain, in.caseID, in.ruling); }
    BrainEvents operator()(const input::LetOut& in) const {
        if (brain.timeOut(in.pet) == nullptr) return {};
        return justice::endTimeOut(brain, TimeOutEnd::letOut, in.pet, std::nullopt);
    }
    BrainEvents operator()(const input::BystandersActed& in) const {
        return opps::bystandersActed(brain, in.trouble, in.acts);
    }
    BrainEvents operator()(const input::BystanderCall& in) const {
        return opps::bystanderCallsPolice(brain, in.reporter, in.trouble);
    }
    BrainEvents operator()(const input::BeginFarewell& in) const { return travel::beginGreatFarewell(brain, in.pet); }
    BrainEvents operator()(const input::EndFarewell& in) const { return travel::endGreatFarewell(brain, in.report); }
    BrainEvents operator()(const input::PostcardShown& in) const { return travel::postcardShown(brain, in.postcard); }
    BrainEvents operator()(const input::BeginVacation& in) const {
        const auto place = content::atlas::Place::withID(in.place);
        if (!place) return {};
        return travel::beginVacation(brain, in.pet, *place, clampedVacation(in.hours));
    }
    BrainEvents operator()(const input::CallBack& in) const {
        return travel::endTrip(brain, in.pet, TripTreatment::fine, true, false);
    }
};

} // namespace

BrainEvents Brain::handle(const BrainInput& input) {
    if (const auto target = input.petTarget(); target && travel::isAwayOnVisit(*this, *target)) return {};
    return std::visit(Router{*this}, input.asVariant());
}

} // namespace kobble::brain
