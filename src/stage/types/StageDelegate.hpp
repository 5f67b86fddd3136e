#pragma once

#include "audio/names/SoundEffect.hpp"
#include "audio/names/VoiceCall.hpp"
#include "audio/reels/MomentReel.hpp"
#include "brain/life/OppKind.hpp"
#include "brain/life/WindowWelcome.hpp"
#include "brain/mind/Answers.hpp"
#include "brain/mind/BehaviorAction.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "scene/views/menus/PetMenu.hpp"
#include "stage/cards/HelperAlert.hpp"
#include "stage/replay/StageMoment.hpp"
#include "stage/types/StageSituation.hpp"
#include "stage/types/VisitorCard.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::stage {

// How the stage reports to, and asks, the application. Every call comes on the main thread and
// returns at once. Each operation has a harmless default (nothing, none, no), so a partial
// delegate stays silent rather than wrong; whispers default to ordinary speech.
// Operations whose arguments belong to features not on the stage yet (menus, drags, helper
// cards, trouble, moments, farewells) arrive with those features.
class StageDelegate {
public:
    using PetID = core::Uuid;
    virtual ~StageDelegate() = default;

    virtual void stagePetClicked(const PetID&) {}
    virtual void stagePetPickedUp(const PetID&) {}
    virtual void stagePetThrown(const PetID&) {}
    virtual bool stageCanHold(const PetID&) { return false; }
    virtual void stageHeldOpen(const PetID&) {}
    // None: the pet gets no new action this time.
    virtual std::optional<brain::BehaviorAction> stageBehavior(const PetID&, const StageSituation&) {
        return std::nullopt;
    }
    virtual void stageBehaviorStarted(const PetID&, const brain::BehaviorAction&) {}
    virtual void stageSpeak(const PetID&, const brain::LineRequest&) {}
    virtual void stageVoice(const PetID&, audio::VoiceCall) {}
    virtual void stageWhisper(const PetID& pet, const brain::LineRequest& line) { stageSpeak(pet, line); }
    virtual void stageDeliveryLine(const PetID&, const std::string& /*text*/, double /*loudness*/,
                                   core::Mood) {}
    virtual void stageSurpriseChoice(const core::Uuid& /*instance*/, const std::string& /*choice*/) {}
    virtual void stageSurpriseEnded(const core::Uuid& /*instance*/) {}
    virtual void stageFightIntervened(const core::Uuid& /*fight*/) {}
    virtual void stageWarning(const PetID&) {}
    virtual void stageSound(audio::SoundEffect) {}
    virtual void stageDraggedOffWork(const PetID&) {}
    virtual void stageLetOut(const PetID&) {}
    virtual void stageMomentChoice(const brain::MemoryMoment&, brain::MemoryMomentChoice) {}
    virtual void stageBoxClicked(const PetID&) {}
    virtual void stageNearbyChanged(const std::map<PetID, std::set<PetID>>&) {}
    virtual void stagePetWentHome(const PetID&) {}
    virtual void stageOppRevealed(brain::OppKind) {}
    virtual void stageProjectFinished(const core::Uuid& /*project*/, const PetID& /*builder*/,
                                      const std::string& /*kind*/) {}
    virtual void stageProjectVisited(const PetID& /*builder*/, const PetID& /*visitor*/,
                                     const std::string& /*kind*/, bool /*wrecked*/) {}
    virtual void stageProjectDefended(const PetID& /*builder*/, const std::vector<PetID>& /*defenders*/,
                                      const PetID& /*vandal*/, const std::string& /*kind*/) {}
    virtual void stageProjectsChanged(int /*remaining*/) {}
    virtual void stageInstinctChase(const PetID& /*chaser*/, const PetID& /*target*/, bool /*caught*/) {}
    virtual void stageCallOut(const PetID&, const brain::LineRequest&) {}
    virtual void stageBonked(const PetID& /*flung*/, const PetID& /*onto*/) {}
    virtual bool stageFriends(const PetID&, const PetID&) { return false; }
    virtual bool stageWouldChase(const PetID&, const PetID&) { return false; }
    virtual void stageRescued(const PetID& /*hero*/, const PetID& /*runner*/,
                              const std::optional<PetID>& /*chaser*/) {}
    virtual void stageWindowDefended(const PetID& /*owner*/, const PetID& /*intruder*/) {}
    // How a window's owner receives a visitor; watching changes nothing.
    virtual brain::WindowWelcome stageWindowWelcome(const PetID& /*owner*/, const PetID& /*visitor*/) {
        return brain::WindowWelcome::watch;
    }
    virtual void stageShowEnded(const brain::ShowOutcome&) {}
    virtual void stageStudioEnded() {}
    virtual void stageLaserEnded() {}
    virtual void stageFarewellCall(const PetID&, audio::VoiceCall) {}
    virtual std::optional<VisitorCard> stageVisitorCard(const PetID&) { return std::nullopt; }
    virtual std::optional<scene::PetMenu> stagePetMenu(const PetID&) { return std::nullopt; }
    // A helper card's button, and a card closed for any other reason.
    virtual void stageCardAction(const HelperAlert&, const CardAction&) {}
    virtual void stageCardClosed(const HelperAlert&) {}
    // A moment cut from the replay; true when its toast may show.
    virtual bool stageMomentReady(const StageMoment&, const audio::MomentReel&) { return false; }
    virtual void stageSaveMoment(const StageMoment&) {}
};

} // namespace kobble::stage
