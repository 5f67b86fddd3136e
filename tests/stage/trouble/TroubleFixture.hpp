#pragma once

#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/trouble/StageTroubleLive.hpp"
#include "stage/trouble/TroubleReports.hpp"

#include <map>
#include <optional>
#include <vector>

namespace kobble::stage::test {

// The effects and phones the onlookers show, by pet.
struct TroubleProps final : StageBubbles, StageCases {
    std::vector<std::pair<core::Uuid, brain::StageEffect>> effects;
    std::map<core::Uuid, PhoneMode> phones;
    std::vector<core::Uuid> stashed;
    void effect(const core::Uuid& pet, brain::StageEffect effect) override { effects.emplace_back(pet, effect); }
    void showPhone(PetActor& actor, PhoneMode use, double) override { phones[actor.pet.id] = use; }
    void stashPhone(const core::Uuid& pet, bool) override {
        phones.erase(pet);
        stashed.push_back(pet);
    }
    int count(const core::Uuid& pet, brain::StageEffect effect) const;
};

// One chase held still for the contacts to look at; its pounces are counted.
struct HeldChase final : StageChases {
    std::map<core::Uuid, ChaseRun> runs;
    std::vector<core::Uuid> pounced;
    // Out of line, so the fake's vtable and bodies compile once.
    ChaseRun* runningChase(const core::Uuid& token) override;
    std::vector<core::Uuid> runningChases() const override;
    void pounce(const core::Uuid& token) override;
    // A chase of `chaser` after `runner`, held here and carried by the chaser.
    ChaseRun& start(PetActor& chaser, PetActor& runner, core::Date now);
};

// The world's stage with onlookers of trouble on it. The household is a script: it plans `plans`
// (those of the pets asked about) and names `caller`; what it is asked and told
// is kept. Pets 1 (culprit) and 2 (victim) stand on the floor at 800 and 1000; pets 3 to 6 look on.
struct TroubleFixture : WorldFixture {
    TroubleProps props;
    StageTroubleLive trouble{parts(&reader)};
    std::vector<brain::BystanderPlan> plans;
    std::optional<core::Uuid> caller;
    std::vector<std::vector<core::Uuid>> askedPlans, askedCaller;
    std::vector<report::BystandersActed> acted;
    std::vector<report::BystanderCall> calls;
    test::FakeScreenReader reader;
    std::vector<Hearing> household;

    PetActor& culprit = place(1, "floor-1", 800);
    PetActor& victim = place(2, "floor-1", 1000);

    TroubleFixture();
    ~TroubleFixture();

    brain::Trouble troubleOf(brain::TroubleKind kind) const {
        return {.kind = kind, .culprit = culprit.pet.id, .victim = victim.pet.id};
    }
    // A scene about the two, as a surprise's fight or heist starts it: no chaser or runner.
    bool begin(brain::TroubleKind kind);
    void run(double seconds);
    bool said(const std::string& key) const;
    const brain::BystanderAct* actOf(const core::Uuid& pet) const;
};

} // namespace kobble::stage::test
