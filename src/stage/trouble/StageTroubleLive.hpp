#pragma once

#include "stage/hooks/StageTrouble.hpp"
#include "stage/trouble/TroubleScene.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;

// Onlookers of trouble on a running stage. When pets chase, wreck, fight or pull a heist, the other
// pets on that display notice; the household plans each one's move (glance, cheer, help, step in,
// duck, call out, film) and the scene plays them a little apart, may escalate to a police call,
// keeps its onlookers facing the trouble, and when it ends frees them and reports what they did.
// One scene at a time, 45 s at least between two starts. Main thread only.
class StageTroubleLive final : public StageTrouble {
public:
    static constexpr double gap = 45; // seconds from one scene's start to the next
    static constexpr int announcePriority = 60;

    explicit StageTroubleLive(StageParts parts);
    ~StageTroubleLive() override;
    StageTroubleLive(const StageTroubleLive&) = delete;
    StageTroubleLive& operator=(const StageTroubleLive&) = delete;

    bool troubleRunning() const override { return scene_ != nullptr; }
    bool beginTrouble(const brain::Trouble& trouble, DisplayID display, const std::vector<core::Uuid>& cast,
                      const std::optional<core::Uuid>& chaser, const std::optional<core::Uuid>& runner,
                      bool endsWithChase, const std::optional<std::string>& surprise) override;
    void attachChase(const ChaseRun& chase, const core::Uuid& chaser, const core::Uuid& runner) override;
    void troubleChaseEnded(const core::Uuid& token) override;
    void endTrouble() override { end(scene_); }
    // Every frame while chases run: pursuers catch or get hopped over, blockers stop them, and
    // movers hop over resting pets in their way.
    void chaseContacts(core::Date now) override;

    const std::shared_ptr<TroubleScene>& scene() const { return scene_; }
    // Whether the pet may become an onlooker of a scene on `display` about `cast`.
    bool canReact(const PetActor& actor, DisplayID display, const std::set<core::Uuid>& cast) const;
    // Where the trouble is, for onlookers to face: the runner, chaser, victim or culprit on stage.
    std::optional<QPointF> troubleFocus(const TroubleScene& scene) const;

#ifdef KOBBLE_DEBUG_SCENES
    // Forgets when the last scene began and ends the running one.
    void debugResetTroubleGap();
    // "name move" for every onlooker whose move started, by pet id; "?" for a pet gone.
    std::vector<std::string> debugTroubleMoves() const;
#endif

private:
    using Scene = std::shared_ptr<TroubleScene>;

    // The scene's timeline (StageTroubleLive.cpp).
    void perform(const brain::BystanderPlan& plan, const Scene& scene);
    void play(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene);
    void escalate(const Scene& scene);
    void poll(const Scene& scene);
    void end(Scene scene); // by value: it may be the running scene it clears
    void hold(PetActor& actor, TroubleScene& scene);
    bool mayPlay(const PetActor& actor, const TroubleScene& scene) const;
    // Runs `body` after `seconds` while the scene lives on.
    void later(double seconds, const Scene& scene, std::function<void(StageTroubleLive&, const Scene&)> body);
    // Runs `body` with the pet after `seconds`, while the scene lives on and the pet is on stage.
    void later(double seconds, const Scene& scene, const core::Uuid& pet,
               std::function<void(StageTroubleLive&, PetActor&, const Scene&)> body);

    // The acts (BystanderActs.cpp).
    void notice(PetActor& actor, const TroubleScene& scene);
    void glance(PetActor& actor, TroubleScene& scene);
    void cheer(PetActor& actor, const std::optional<core::Uuid>& side, const Scene& scene);
    void help(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene);
    void join(PetActor& actor, ChaseRun& chase, TroubleScene& scene);
    void block(PetActor& actor, PetActor& runner, PetActor& chaser, const Surface& on, const Scene& scene);
    void waitForChase(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene);
    void duck(PetActor& actor, const Scene& scene);
    void film(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene);
    void flashPhone(const core::Uuid& pet, const Scene& scene, brain::FilmStyle style, int count);
    void release(const core::Uuid& pet, const TroubleScene& scene);

    // Calling out and the police call (BystanderCalls.cpp).
    void callOut(PetActor& actor, const Scene& scene);
    std::optional<double> callOutSpot(PetActor& actor, const TroubleScene& scene) const;
    void call(const core::Uuid& pet);
    void dial(PetActor& actor, TroubleScene& scene);

    // Chase contacts (ChaseContacts.cpp).
    void contacts(ChaseRun& chase, PetActor& chaser, PetActor& runner, core::Date now);
    void catches(ChaseRun& chase, PetActor& runner, const std::vector<PetActor*>& pursuers, core::Date now);
    void blockers(ChaseRun& chase, const std::vector<PetActor*>& pursuers, core::Date now);
    void hopObstacles(ChaseRun& chase, PetActor& chaser, PetActor& runner, const std::vector<PetActor*>& pursuers,
                      core::Date now);
    // The runner hops over the pet it met, to its far side.
    void hopOver(PetActor& actor, const PetActor& other);
    void stall(PetActor& actor, double seconds);

    // Stepping in (StepIn.cpp).
    void stepIn(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene);
    void tryPeace(const core::Uuid& pet, const brain::BystanderPlan& plan, const Scene& scene, int tries);
    void speakPeace(PetActor& actor, const brain::BystanderPlan& plan, const Scene& scene, bool reached);
    void calmDown(TroubleScene& scene);

    // The spot in the runner's way on its surface, ahead of it, or between the two when the end is near.
    double blockingSpot(const PetActor& runner, const PetActor& chaser, const Surface& on) const;
    ChaseRun* chaseOf(const TroubleScene& scene) const;
    void leaveBlockers(const core::Uuid& pet, const TroubleScene& scene) const;
    void say(const core::Uuid& pet, std::string key);
    void event(const std::string& line) const;
    double size() const;
    core::Date now() const;

    StageParts parts_;
    Scene scene_;
    core::Date lastTroubleAt_ = core::Date::fromSeconds(-1e12);
    Later later_{parts_.later()};
};

} // namespace kobble::stage
