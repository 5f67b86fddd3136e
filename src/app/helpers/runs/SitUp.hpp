#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/awake/AwakeSession.hpp"
#include "signals/awake/SleepBlocking.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

class AgentRuns;

// A pet sits up with the computer while it is kept awake: for downloads and coding agents when the
// user allows it, or for as long as the user asked. Each second the keep-awake session decides;
// this applies what it decides to the desktop's sleep lock, the sitting pet, its lines and the note
// that says why the computer stays awake. The note says "Staying awake" only while the lock is
// really held; a lock the desktop refuses is told as refused, and no pet pretends. Main thread.
class SitUp {
public:
    static constexpr int maxMinutes = 480;
    static constexpr double yawnEvery = 600;

    // From the model's doors it reads the household, the settings and the desktop, speaks and
    // seats the pet at the stage's stations; `draw` picks the pet and the yawns. `blocker` is the
    // desktop's sleep lock (none: every hold is refused), `agents` the coding agents at work.
    SitUp(const Doors& doors, UniformDraw draw, std::shared_ptr<signals::SleepBlocking> blocker,
          const AgentRuns& agents);
    ~SitUp();
    SitUp(const SitUp&) = delete;
    SitUp& operator=(const SitUp&) = delete;

    void tick(const signals::SignalSnapshot& snapshot, core::Date now);
    // The user's own hold, 1 to 480 minutes; it starts even after a let-go or a limit stop. False
    // when the computer does not stay awake: the desktop refused, or a limit forbids it.
    bool start(int minutes, bool keepScreen);
    // "Let the computer sleep": ends any hold and keeps the same work from starting it again.
    void letGo();

    std::optional<signals::AwakeKind> holding() const { return session_.holding(); }
    // Whether the desktop holds the lock now.
    bool lockHeld() const { return lockHeld_; }
    const std::optional<std::string>& note() const { return note_; }
    const std::optional<core::Uuid>& pet() const { return pet_; }
    std::optional<core::Date> manualUntil() const { return manualUntil_; }

    static std::string noteFor(signals::AwakeKind kind, std::optional<std::string> untilText);

private:
    void apply(const signals::AwakeSession::Change& change, core::Date now);
    void started(const signals::AwakeSession::Started& started, core::Date now);
    void stopped(signals::AwakeEnd end);
    void keepPetSitting();
    void maybeYawn(const signals::SignalSnapshot& snapshot, core::Date now);
    void refreshNote();
    // Out, not apart and without a desk; those holding nothing first, and among them the night owls.
    std::optional<core::Uuid> pickPet();
    bool isOut(const core::Uuid& pet) const;
    // The pets must keep quiet, or the stage is hidden: no lines, no yawn.
    bool quiet(const signals::SignalSnapshot& snapshot) const;

    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& hooks_;
    UniformDraw draw_;
    std::shared_ptr<signals::SleepBlocking> blocker_;
    const AgentRuns& agents_;
    signals::AwakeSession session_;
    bool lockHeld_ = false;
    std::optional<core::Uuid> pet_;
    core::Date lastYawn_;
    std::optional<core::Date> manualUntil_;
    bool manualKeepsScreen_ = false;
    std::optional<std::string> note_;
};

} // namespace kobble::app
