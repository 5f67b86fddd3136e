#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "scene/views/menus/PetMenuItem.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/projects/ProjectPainter.hpp"
#include "stage/projects/ProjectRun.hpp"
#include "stage/projects/StageBelongings.hpp"
#include "stage/projects/WindowClaim.hpp"
#include "stage/types/ChaseRun.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace kobble::scene {
class StageScene;
}

namespace kobble::stage {

// Window projects on a running stage: pets build them beside themselves step by step, crowds
// come to look, haters knock them over, and they fade after a while; pets also claim window tops
// with a flag. Main thread only; delayed steps do nothing once the stage is gone.
class StageProjectsLive final : public StageProjects {
public:
    static constexpr int mostProjects = 2;
    static constexpr double claimSeconds = 600;

    explicit StageProjectsLive(StageParts parts);
    StageProjectsLive(const StageProjectsLive&) = delete;
    StageProjectsLive& operator=(const StageProjectsLive&) = delete;

    std::vector<Project> projects() const override;
    std::optional<QRectF> projectFrame(const core::Uuid& id) const override;
    std::vector<std::pair<core::Uuid, std::string>> projectSurfaces() const override;
    void removeProject(const core::Uuid& id) override;
    void clearAllProjects() override { (void)clearAll(); } // the count matters to the menu only
    // Packs every project away, the first by the user; answers how many there were.
    int clearAll();
    std::optional<DisplayID> hoverProjects(QPointF point) override;
    std::optional<core::Uuid> project(QPointF point) const override;
    void packAwayProject(const core::Uuid& id, bool byYou) override;
    bool startProject(PetActor& actor, double stepSeconds) override {
        return startProject(actor, std::nullopt, stepSeconds);
    }
    bool startProject(PetActor& actor, const std::optional<std::string>& kind, double stepSeconds);
    bool startBuildNow() override;
    void debugCrowd(int admirers, bool hater) override;
    void projectCrowdArrives(const core::Uuid& project, const std::vector<core::Uuid>& admirers,
                             const std::optional<core::Uuid>& hater) override;

    void setBorrowed(const std::map<core::Uuid, BelongingProp>& borrowed) override { belongings_.setBorrowed(borrowed); }
    void syncBorrowed(PetActor& actor) override { belongings_.syncBorrowed(actor); }
    void setBelongingCatalog(std::shared_ptr<const content::BelongingCatalog> catalog) override {
        belongings_.setCatalog(std::move(catalog));
    }
    void tickBelonging(PetActor& actor) override { belongings_.tickBelonging(actor); }
    void belongingsResized() override { belongings_.resized(); }
    void returnBorrowed(const core::Uuid& from, const core::Uuid& to) override { belongings_.returnBorrowed(from, to); }
    void lendBelonging(PetActor& owner, PetActor& borrower,
                       const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.lendBelonging(owner, borrower, run);
    }
    void rideBelonging(PetActor& actor, double seconds, const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.rideBelonging(actor, seconds, run);
    }
    void crashBelonging(PetActor& actor, const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.crashBelonging(actor, run);
    }
    void giveBelongingBack(PetActor& borrower, PetActor& owner,
                           const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.giveBelongingBack(borrower, owner, run);
    }
    void keepBelonging(PetActor& borrower, PetActor* owner,
                       const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.keepBelonging(borrower, owner, run);
    }
    void endBelongingScene(const std::shared_ptr<SurpriseRun>& run) override {
        belongings_.endBelongingScene(run);
    }
    StageBelongings& belongings() { return belongings_; }
    const StageBelongings& belongings() const { return belongings_; }

    void claimWindow(PetActor& actor) override;
    void plantFlag(PetActor& actor, const Surface& surface);
    void updateClaims() override;
    void checkWindowClaim(PetActor& visitor) override { checkWindowClaim(visitor, std::nullopt); }
    void checkWindowClaim(PetActor& visitor, std::optional<brain::WindowWelcome> forced);

    const std::map<core::Uuid, ProjectRun>& runs() const { return projects_; }
    const std::map<WindowID, WindowClaim>& claims() const { return claims_; }
    // Why the last start was refused; empty once a start got through.
    const std::string& projectRefusal() const { return refusal_; }
    void noteRefusal(std::string why) { refusal_ = std::move(why); }
    // The menu of a project: its rows, each with what choosing it does.
    std::vector<scene::PetMenuItem> projectMenu(const core::Uuid& id);
    // A right click on a project opens its menu card beside it; a second one closes it.
    void showProjectMenu(const core::Uuid& id, DisplayID display) override;

private:
    double size() const;
    core::Date now() const;
    void refuse(PetActor& actor, std::string why);
    std::string refusalLine(const PetActor& actor, const std::optional<Surface>& surface) const;
    void takeStep(const core::Uuid& id, int step);
    // The stage around one project for its drawn parts: the stage's chances, and flourishes that
    // do nothing once this or the project has gone, or the project was wrecked.
    class Around final : public ProjectEffects {
    public:
        Around(StageProjectsLive& projects, const core::Uuid& id)
            : projects_(projects), alive_(projects.later_.alive()), id_(id) {}
        // The lowest draw once this has gone.
        double uniform(double lo, double hi) override;
        void smoke(QPointF at) override;
        void sparkle() override;
        void rocketOff() override;

    private:
        // The project, standing, and the stage scene of its display.
        std::pair<const ProjectRun*, std::shared_ptr<scene::StageScene>> standing() const;

        StageProjectsLive& projects_;
        Later::Alive alive_;
        core::Uuid id_;
    };
    void expire(const core::Uuid& id, double after);
    void later(double seconds, std::function<void(StageProjectsLive&)> body);
    void admire(const core::Uuid& project, const core::Uuid& admirer, bool first);
    void sneakUp(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans);
    void haterArrives(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans);
    void wreck(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans);
    void knockOver(const core::Uuid& project, const core::Uuid& hater, const std::vector<core::Uuid>& fans);
    void chaseOff(PetActor& owner, PetActor& visitor, const Surface& surface);
    // What a chase after a wreck keeps of the project, which may be gone before the chase ends.
    struct Wreck {
        core::Uuid project;
        core::Uuid builder;
        std::string kind;
        double x = 0;
    };
    void startWreckChase(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers, const Wreck& wreck);
    void armChaseWatchdog(const core::Uuid& chaser, const core::Uuid& runner, const ChaseRun& chase);
    // Ends the chase the chaser leads with that token, once; a later call finds no token.
    void finishChase(const core::Uuid& chaser, const core::Uuid& token, bool caught);
    void scuffle(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers, const Wreck& wreck);
    void endChase(const core::Uuid& vandal, const std::vector<core::Uuid>& chasers, const Wreck& wreck, bool caught);

    StageParts parts_;
    StageBelongings belongings_{parts_.controller, parts_.world, parts_.hooks, parts_.clock};
    std::map<core::Uuid, ProjectRun> projects_;
    std::map<WindowID, WindowClaim> claims_;
    std::string refusal_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
