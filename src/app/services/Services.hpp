#pragma once

#include "app/services/shell/AppShell.hpp"
#include "app/services/household/Cases.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/shell/Dialogue.hpp"
#include "app/services/shell/FileChooser.hpp"
#include "app/services/shell/MailComposer.hpp"
#include "app/services/shell/PetSounds.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/GroupLife.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/household/LookAround.hpp"
#include "app/held/HeldItems.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/stage/Cast.hpp"
#include "app/plans/Planner.hpp"
#include "app/scores/Scores.hpp"
#include "app/services/Service.hpp"
#include "app/signals/SignalSources.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/version/ServiceVerdicts.hpp"
#include "app/services/shell/Views.hpp"
#include "core/codec/MemberCount.hpp"
#include "stage/hooks/StageHooks.hpp"

namespace kobble::app {

// What the model is composed from: the one list of its services. Each member is an interface; the
// program passes the real ones where they exist, and every other member holds the interface's own
// object, which does nothing.
// Every unit of the app reaches this list through the model, so the interfaces name the records
// they pass by reference, declared only, and a do-nothing body that returns one whole is defined
// in the interface's .cpp: a unit includes the records it reads itself.
struct Services {
    Service<SignalSources> hub;
    // What many features share of the stage: speech, sounds, emotes, effects, its start and the loop.
    Service<StageGlue> stage;
    // Who is on the stage: the pets out and the guests.
    Service<Cast> cast;
    // The stage's hooks, where a feature's app part reaches its own stage part; offstage every slot
    // does nothing. The program lends the stage's own registry, which outlives the model.
    Service<stage::StageHooks> stageHooks;
    Service<PetSounds> sounds;
    Service<Helpers> helpers;
    Service<HouseholdLife> life;
    Service<Dialogue> dialogue;
    Service<Friends> friends;
    Service<LanMode> lanMode;
    Service<LookAround> lookAround;
    Service<Deliveries> deliveries;
    Service<ServiceVerdicts> verdicts;
    Service<Views> views;
    Service<HeldItems> heldItems;
    Service<HelpersGlue> helpersGlue;
    Service<WindowDoor> windows;
    Service<Cases> cases;
    Service<AppShell> shell;
    Service<GroupLife> groupLife;
    Service<Scores> scores;
    Service<Planner> planner;
    Service<FileChooser> files;
    Service<MailComposer> mail;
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
