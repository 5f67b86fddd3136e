#pragma once

#include "app/services/AppShell.hpp"
#include "app/services/Backups.hpp"
#include "app/services/Cases.hpp"
#include "app/services/Deliveries.hpp"
#include "app/services/Dialogue.hpp"
#include "app/services/Friends.hpp"
#include "app/services/GroupLife.hpp"
#include "app/services/HeldItems.hpp"
#include "app/services/Helpers.hpp"
#include "app/services/HelpersGlue.hpp"
#include "app/services/HouseholdLife.hpp"
#include "app/services/Justice.hpp"
#include "app/services/Opps.hpp"
#include "app/services/Scores.hpp"
#include "app/services/SignalHub.hpp"
#include "app/services/StageChases.hpp"
#include "app/services/StageExtras.hpp"
#include "app/services/StageGlue.hpp"
#include "app/services/StageOpps.hpp"
#include "app/services/Updater.hpp"
#include "app/services/VersionGate.hpp"
#include "app/services/Views.hpp"
#include "app/services/WindowRouter.hpp"

#include <memory>

namespace kobble::app {

// What the model is composed from. Each member is an interface; the program passes the real ones
// where they exist, and a missing member is filled with the one that does nothing.
struct Services {
    std::shared_ptr<SignalHub> hub;
    std::shared_ptr<StageGlue> stage;
    std::shared_ptr<Helpers> helpers;
    std::shared_ptr<HouseholdLife> life;
    std::shared_ptr<Dialogue> dialogue;
    std::shared_ptr<Friends> friends;
    std::shared_ptr<Deliveries> deliveries;
    std::shared_ptr<Backups> backups;
    std::shared_ptr<VersionGate> versionGate;
    std::shared_ptr<Updater> updater;
    std::shared_ptr<Views> views;
    std::shared_ptr<HeldItems> heldItems;
    std::shared_ptr<HelpersGlue> helpersGlue;
    std::shared_ptr<WindowRouter> router;
    std::shared_ptr<Cases> cases;
    std::shared_ptr<Justice> justice;
    std::shared_ptr<AppShell> shell;
    std::shared_ptr<GroupLife> groupLife;
    std::shared_ptr<Scores> scores;
    std::shared_ptr<Opps> opps;
    std::shared_ptr<StageOpps> stageOpps;
    std::shared_ptr<StageExtras> stageExtras;
    std::shared_ptr<StageChases> stageChases;

    // Every absent member replaced by its do-nothing object.
    Services completed() const;
};

} // namespace kobble::app
