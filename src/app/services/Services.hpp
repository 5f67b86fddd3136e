#pragma once

#include "app/services/Service.hpp"
#include "core/codec/MemberCount.hpp"

namespace kobble::app {

// The interfaces are only named here: a unit that calls one includes its header, so the rest
// of the model (and its precompiled header) does not parse the records they take and return.
class SignalHub;
class StageGlue;
class Helpers;
class HouseholdLife;
class Dialogue;
class Friends;
class Deliveries;
class Backups;
class VersionGate;
class Updater;
class Views;
class HeldItems;
class HelpersGlue;
class WindowRouter;
class Cases;
class Justice;
class AppShell;
class GroupLife;
class Scores;
class Opps;
class StageOpps;
class StageExtras;
class StageChases;
class Planner;
class ContentPacks;
class FileChooser;

// What the model is composed from: the one list of its services. Each member is an interface; the
// program passes the real ones where they exist, and every other member holds the interface's own
// object, which does nothing.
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
