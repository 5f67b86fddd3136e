#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "stage/cases/CaseSteps.hpp"
#include "stage/cases/TimeOutScenes.hpp"
#include "stage/cases/court/StageCourt.hpp"
#include "stage/cases/crews/StageCrews.hpp"
#include "stage/cases/phones/StagePhones.hpp"
#include "stage/cases/phones/TaxAuditor.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <string>

namespace kobble::stage {

// Cases on the desktop: time-outs served on a stool, at a desk or in a box, with the card that
// lets a pet out; the gestures and endings of the case scenes the surprise runner plays; the
// police crews and the court; the phones in the pets' paws with their basket; and the tax
// auditor's visits. Main thread only.
class StageCasesLive final : public StageCases {
public:
    // The one priority every case scene announces at.
    static constexpr int announcePriority = 50;
    struct Parts {
        StageParts stage;
        SurpriseStage& surprises; // whose runner plays the case scenes' steps
    };

    explicit StageCasesLive(Parts parts);
    ~StageCasesLive() override;
    StageCasesLive(const StageCasesLive&) = delete;
    StageCasesLive& operator=(const StageCasesLive&) = delete;

    std::vector<core::Uuid> timeOutPets() const override { return timeOuts_.pets(); }
    void beginTimeOut(const brain::TimeOut& spell) override { timeOuts_.begin(spell); }
    void endTimeOut(const core::Uuid& pet, brain::TimeOutEnd how, const std::optional<core::Uuid>& by) override {
        timeOuts_.end(pet, how, by);
    }
    void clearTimeOutScene(const core::Uuid& pet) override { timeOuts_.clear(pet); }
    void tickTimeOut(core::Date now) override { timeOuts_.tick(now); }
    bool showTimeOutCard(const core::Uuid& pet) override { return timeOuts_.showCard(pet); }
    std::vector<const OverlayItem*> timeOutCardItems() const override { return timeOuts_.cardItems(); }
    void ringPhone(PetActor& actor) override { phones_.ringPhone(actor); }
    void setPhoneJar(bool shown) override { phones_.setPhoneJar(shown); }
    void showPhone(PetActor& actor, PhoneMode mode, double seconds) override { phones_.showPhone(actor, mode, seconds); }
    void stashPhone(const core::Uuid& pet, bool animated) override { phones_.stashPhone(pet, animated); }
    void setCaseCatalog(std::shared_ptr<const content::CaseCatalog> catalog) override;
    void dismissCard(const core::Uuid& surprise) override { steps_.dismissCard(surprise); }
    void surpriseSceneEnded(const brain::SurpriseInstance& instance) override;
    // Crews and the court are not redrawn at a new size; the time-outs are.
    void redrawPolice() override;
    bool crewsRunning() const override { return crews_.running(); }
    void clearCrews() override { crews_.clearCrews(); }
    void crewLeaves() override { crews_.crewLeaves(); }
    void tickCrews() override { crews_.tick(); }
    bool summonCrewFor(const core::Uuid& calledBy, const content::PoliceCrew& crew, PetActor& toward,
                       const std::set<core::Uuid>& cast, std::function<void()> gathered) override {
        return crews_.summonFor(calledBy, crew, toward, cast, std::move(gathered));
    }
    void wagPaw(PetActor& actor, PetActor& at, SurpriseRun& run) override { steps_.wagPaw(actor, at, run); }
    void shakePaws(PetActor& a, PetActor& b, SurpriseRun& run) override { steps_.shakePaws(a, b, run); }
    void crewArrives(PetActor& at, SurpriseRun& run) override { crews_.crewArrives(at, run); }
    void sergeantArrives(PetActor& at, SurpriseRun& run) override { crews_.sergeantArrives(at, run); }
    void openCourt(PetActor& judge, PetActor& accused, SurpriseRun& run) override {
        court_.openCourt(judge, accused, run);
    }
    void bangGavel(PetActor& judge, SurpriseRun& run) override { court_.bangGavel(judge, run); }
    void auditorArrives(PetActor& auditor, PetActor& at, SurpriseRun& run) override {
        auditor_.arrives(auditor, at, run);
    }
    void stampClipboard(PetActor& auditor, const std::optional<std::string>& word, SurpriseRun& run) override {
        auditor_.stampClipboard(auditor, word, run);
    }
    void handCrumbs(PetActor& from, PetActor& to, SurpriseRun& run) override { auditor_.handCrumbs(from, to, run); }
    void tickCourt() override { court_.tick(); }
    void clearCourt() override { court_.clearCourt(); }

    TimeOutScenes& timeOuts() { return timeOuts_; }
    const TimeOutScenes& timeOuts() const { return timeOuts_; }
    const StagePhones& phones() const { return phones_; }
    const TaxAuditor& auditor() const { return auditor_; }
    StageCrews& crews() { return crews_; }
    const StageCrews& crews() const { return crews_; }
    StageCourt& court() { return court_; }
    const StageCourt& court() const { return court_; }

private:
    Parts parts_;
    TimeOutScenes timeOuts_;
    StagePhones phones_;
    CaseSteps steps_; // plays with the phones
    TaxAuditor auditor_;
    StageCrews crews_;
    StageCourt court_;
};

} // namespace kobble::stage
