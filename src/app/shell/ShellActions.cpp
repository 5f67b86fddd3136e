#include "app/shell/ShellActions.hpp"

#include "app/links/ZidaLink.hpp"
#include "app/model/AppModel.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app {

SayRequest ShellActions::sayRequest(std::string_view text, std::optional<std::string_view> pet,
                                    SayRequest::Kind kind, std::optional<std::string_view> link) {
    return SayRequest{.text = ZidaLink::clean(text, sayCharacters).value_or(""),
                      .pet = ZidaLink::clean(pet, agentCharacters),
                      .kind = kind,
                      .source = std::string(source),
                      .url = ZidaLink::httpsLink(link)};
}

AgentUpdate ShellActions::agentUpdate(std::string_view agent, AgentUpdate::Event status,
                                      std::optional<std::string_view> task) {
    return AgentUpdate{.event = status,
                       .agent = ZidaLink::clean(agent, agentCharacters).value_or(content::L("My agent")),
                       .task = ZidaLink::clean(task, taskCharacters)};
}

void ShellActions::say(std::string_view text, std::optional<std::string_view> pet, SayRequest::Kind kind,
                       std::optional<std::string_view> link) {
    auto request = sayRequest(text, pet, kind, link);
    if (!request.text.empty()) model_.services().hub->emit(request);
}

void ShellActions::remindMe(std::string_view text, core::Date when) {
    if (auto cleaned = ZidaLink::clean(text, noteCharacters)) model_.services().helpers->addReminder(*cleaned, when);
}

void ShellActions::startFocus(std::string_view task, int minutes) {
    model_.services().helpers->startFocus(ZidaLink::clean(task, taskCharacters).value_or(content::L("Focus")),
                                          std::clamp(minutes, 1, maxFocusMinutes));
}

void ShellActions::sayBrb() { model_.act(brain::BrainInput(brain::input::Brb{})); }

void ShellActions::agentStatus(std::string_view agent, AgentUpdate::Event status,
                               std::optional<std::string_view> task) {
    model_.services().helpers->agentUpdate(agentUpdate(agent, status, task));
}

void ShellActions::holdCopied() { model_.services().heldItems->holdCopied(); }

void ShellActions::holdNote(std::string_view text) {
    if (auto cleaned = ZidaLink::clean(text, noteCharacters)) model_.services().heldItems->holdNote(*cleaned);
}

void ShellActions::sitUp(int minutes, bool keepScreen) {
    model_.services().helpers->startSitUp(std::clamp(minutes, 1, maxSitUpMinutes), keepScreen);
}

void ShellActions::showPets(bool show) {
    auto& stage = *model_.services().stage;
    if (stage.isPutAway() != show) return;
    if (show) {
        stage.bringBack();
    } else {
        stage.putAway();
    }
}

void ShellActions::surpriseMe() {
    model_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); });
}

} // namespace kobble::app
