#pragma once

#include "app/services/AppShell.hpp"
#include "app/services/Backups.hpp"
#include "app/services/Cases.hpp"
#include "app/services/ContentPacks.hpp"
#include "app/services/Deliveries.hpp"
#include "app/services/Dialogue.hpp"
#include "app/services/FileChooser.hpp"
#include "app/services/Friends.hpp"
#include "app/services/GroupLife.hpp"
#include "app/services/HeldItems.hpp"
#include "app/services/Helpers.hpp"
#include "app/services/HelpersGlue.hpp"
#include "app/services/HouseholdLife.hpp"
#include "app/services/Justice.hpp"
#include "app/services/Opps.hpp"
#include "app/services/Planner.hpp"
#include "app/services/Scores.hpp"
#include "app/services/Service.hpp"
#include "app/services/SignalHub.hpp"
#include "app/services/StageChases.hpp"
#include "app/services/StageExtras.hpp"
#include "app/services/StageGlue.hpp"
#include "app/services/StageOpps.hpp"
#include "app/services/Updater.hpp"
#include "app/services/VersionGate.hpp"
#include "app/services/Views.hpp"
#include "app/services/WindowRouter.hpp"
#include "core/codec/MemberCount.hpp"

namespace kobble::app {

// What the model is composed from: the one list of its services. Each member is an interface; the
// program passes the real ones where they exist, and every other member holds the interface's own
// object, which does nothing.
// Every unit of the app reaches this list through the model, so the interfaces name the records
// they pass by reference, declared only, and a do-nothing body that returns one whole is defined
// in the interface's .cpp: a unit includes the records it reads itself.
struct Services {
    Service<SignalHub> hub;
    Service<StageGlue> stage;
    Service<Helpers> helpers;
    Service<HouseholdLife> life;
    Service<Dialogue> dialogue;
    Service<Friends> friends;
    Service<Deliveries> deliveries;
    Service<Backups> backups;
    Service<VersionGate> versionGate;
    Service<Updater> updater;
    Service<Views> views;
    Service<HeldItems> heldItems;
    Service<HelpersGlue> helpersGlue;
    Service<WindowRouter> router;
    Service<Cases> cases;
    Service<Justice> justice;
    Service<AppShell> shell;
    Service<GroupLife> groupLife;
    Service<Scores> scores;
    Service<Opps> opps;
    Service<StageOpps> stageOpps;
    Service<StageExtras> stageExtras;
    Service<StageChases> stageChases;
    Service<Planner> planner;
    Service<ContentPacks> contentPacks;
    Service<FileChooser> files;
};

// Stands for any Service<T> in an initializer of Services.
struct AnyService {
    template <class T>
    operator Service<T>() const;
};

// Only a Service<T> is never empty and always has its do-nothing object.
static_assert(core::memberCount<Services, AnyService>() == core::memberCount<Services>(),
              "every member of Services is a Service<T>");

} // namespace kobble::app
