/*
 * Carries out requests that reach the app from outside its windows, such as the command line and
 * links, and answers each with a sentence for the user. Most actions ask first whether the feature
 * is there, then clean and check the input, and only then pass it to the hub, a service or the
 * model. An error holds the reason for a refusal. A `Sent` that succeeds may still hold a remark,
 * such as that quiet hours keep the event back. Raw text and links meet in `emitSay`,
 * `sendAgentUpdate` and `commandFinished`, so the same checks hold for both.
 */
#include "app/shell/ShellActions.hpp"

#include "app/helpers/cards/DeliveringPet.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/state/HelperState.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageSurprises.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace kobble::app {

namespace {

using content::L;

// Returns the bare error, which converts to each of the result types here, so one function serves
// them all.
[[nodiscard]] std::unexpected<std::string> notYet(std::string sentence) {
    return std::unexpected(std::move(sentence));
}

} // namespace

// A helper that is off hears the event and shows nothing: better told than a silent success.
std::optional<std::string> ShellActions::helperOff(std::string_view helperId) const {
    const auto& helpers = *services_.helpers;
    if (helpers.isOn(helperId)) return std::nullopt;
    // An id the catalog does not know is shown as it is.
    const auto* helper = helpers.catalog().helper(helperId);
    const std::string name = helper ? helper->name : std::string(helperId);
    return L("The helper “{helper}” is off, so no pet would tell it. Turn it on in the Helpers app.", {{"helper", name}});
}

// The helper centre keeps what is not urgent back until quiet hours end: better told than a
// success that shows nothing.
std::optional<std::string> ShellActions::heldInQuietHours() const {
    // With no working helper centre nothing is kept back, so there is no remark to make.
    if (services_.helpers.doesNothing()) return std::nullopt;
    const helpers::HelperPreferences preferences = services_.helpers->preferences();
    const auto range = preferences.quietRange();
    // This state is made only to ask `inQuietHours`, so just the quiet fields are filled; the rule
    // for when a range applies stays with `HelperState`.
    const helpers::HelperState quiet{.quietHours = {.from = range.from, .to = range.to},
                                     .quietHoursOn = preferences.quietHours};
    if (!quiet.inQuietHours(model_.clock()->now(), model_.clock()->calendar())) return std::nullopt;
    // The end is in minutes after midnight: 435 gives 435 / 60 = 7 and 435 % 60 = 15, shown as
    // "07:15".
    return L("Held until {time} (quiet hours)",
             {{"time", fmt::format("{:02}:{:02}", range.to / 60, range.to % 60)}});
}

signals::SayRequest ShellActions::sayRequest(std::string_view text, std::optional<std::string_view> pet,
                                             signals::SayRequest::Kind kind,
                                             std::optional<std::string_view> link) {
    // Text with nothing left after cleaning becomes empty, which `say` takes as nothing to send.
    return signals::SayRequest{.text = helpers::ZidaLink::cleanToScalars(text, sayScalars).value_or(""),
                               .pet = helpers::ZidaLink::clean(pet, agentCharacters),
                               .kind = kind,
                               .source = L("the command line"),
                               .url = helpers::ZidaLink::httpsLink(link)};
}

signals::AgentUpdate ShellActions::agentUpdate(std::string_view agent, signals::AgentUpdate::Event status,
                                               std::optional<std::string_view> task,
                                               std::optional<std::string_view> terminal) {
    // An agent always gets a name, if need be the general one, while the task and the terminal may
    // stay absent.
    return signals::AgentUpdate{.event = status,
                                .agent = helpers::ZidaLink::clean(agent, agentCharacters).value_or(L("My agent")),
                                .task = helpers::ZidaLink::clean(task, taskCharacters),
                                .terminal = helpers::ZidaLink::terminalName(terminal)};
}

// The helper tells only commands that ran as long as its "over" option says.
std::optional<std::string> ShellActions::underThreshold(std::int64_t seconds) const {
    const auto& helpers = *services_.helpers;
    const auto* helper = helpers.catalog().helper(commandHelper);
    // A helper missing from the catalog sets no threshold, so the command is let through.
    if (!helper) return std::nullopt;
    // The options are read against the helper's catalog entry together with what the user has set.
    // The text is kept because the refusal quotes it.
    const auto over = helpers::HelperOptions(*helper, helpers.preferences().setting(commandHelper).options).string("over");
    const auto threshold = helpers::HelperOptions::parseDuration(over);
    // A value that is not a duration sets no limit either. The limit itself passes: at 60 seconds,
    // a command of 59 is refused and one of 60 is told.
    if (!threshold || static_cast<double>(seconds) >= *threshold) return std::nullopt;
    return L("The helper \u201c{helper}\u201d tells only commands that ran {over} or more.",
             {{"helper", helper->name}, {"over", over}});
}

ShellActions::Sent ShellActions::say(std::string_view text, std::optional<std::string_view> pet,
                                     signals::SayRequest::Kind kind, std::optional<std::string_view> link) {
    auto& hub = *services_.hub;
    if (!hub.takesSayRequests()) return notYet(L("Pets saying your messages isn't available yet."));
    auto request = sayRequest(text, pet, kind, link);
    // Counts as success: nothing is emitted and there is no remark.
    if (request.text.empty()) return std::nullopt;
    return emitSay(request);
}

// The part of `say` that links share. It does not ask whether the hub takes say requests, so both
// callers do that first. Both refusals come before the event is emitted, and the quiet hours are
// looked at only afterwards, since they delay the card and do not stop the request.
ShellActions::Sent ShellActions::emitSay(const signals::SayRequest& request) {
    if (auto off = helperOff(sayHelper)) return std::unexpected(std::move(*off));
    // A pet the household does not have could not bring it: the card would come from another.
    if (request.pet && !namesAPet(model_.engine()->brain.household, *request.pet))
        return std::unexpected(L("{pet} isn't in your household.", {{"pet", *request.pet}}));
    services_.hub->emit(request);
    // The build helper brings a failure at once, quiet hours or not.
    if (request.kind == signals::SayRequest::Kind::failure) return std::nullopt;
    return heldInQuietHours();
}

// Refusals go from the feature to the text to the household file, so the user hears the most basic
// reason first. The answer repeats the time that was understood, which lets a misread one be
// noticed.
ShellActions::Told ShellActions::remindMe(std::string_view text, core::Date when) {
    if (services_.helpers.doesNothing()) return notYet(L("Reminders aren't available yet."));
    const auto cleaned = helpers::ZidaLink::clean(text, noteCharacters);
    if (!cleaned) return std::unexpected(L("A reminder needs a few words to remind you of."));
    if (model_.householdReadOnly())
        return std::unexpected(L("Reminders can't be kept: your household file is read-only, so Kobble can't save them."));
    // Adding can still fail when the file is not read-only, so the result is checked and no
    // promise is made for a reminder that was not kept.
    if (!services_.helpers->addReminder(*cleaned, when, std::nullopt))
        return std::unexpected(L("Reminders can't be kept while your household can't be saved."));
    const core::Calendar calendar = model_.clock()->calendar();
    const core::ClockTexts texts{.calendar = calendar};
    // Zero days apart means today, where the time alone is enough; for any other day the date is
    // named as well.
    if (calendar.daysBetween(model_.clock()->now(), when) == 0)
        return L("I'll remind you at {time}.", {{"time", texts.time(when)}});
    return L("I'll remind you on {date} at {time}.", {{"date", texts.dateText(when)}, {"time", texts.time(when)}});
}

ShellActions::Told ShellActions::startFocus(std::string_view task, int minutes) {
    if (services_.helpers.doesNothing()) return notYet(L("Focus sessions aren't available yet."));
    // A task with nothing left after cleaning still starts a session, under a general name.
    const std::string named = helpers::ZidaLink::clean(task, taskCharacters).value_or(L("Focus"));
    // Zero or a negative number becomes 1 and too large a number becomes the maximum. The answer
    // names this length, so the user sees what really started.
    const int length = std::clamp(minutes, 1, maxFocusMinutes);
    services_.helpers->startFocus(named, length);
    return L("Focusing on {task} for {minutes} min.", {{"task", named}, {"minutes", content::LN(length)}});
}

// Goes straight to the model as input for the brain, with no helper, quiet hours or answer
// involved.
void ShellActions::sayBrb() { model_.act(brain::BrainInput(brain::input::Brb{})); }

// For raw text: it cleans the parts and hands over the finished update. Links already carry an
// update and go to `sendAgentUpdate` directly.
ShellActions::Sent ShellActions::agentStatus(std::string_view agent, signals::AgentUpdate::Event status,
                                             std::optional<std::string_view> task,
                                             std::optional<std::string_view> terminal) {
    return sendAgentUpdate(agentUpdate(agent, status, task, terminal));
}

ShellActions::Sent ShellActions::sendAgentUpdate(const signals::AgentUpdate& update) {
    if (!services_.helpers->followsAgents()) return notYet(L("Coding agent updates aren't available yet."));
    // Asked before the update is handed on, so a refusal leaves the helpers without any trace of
    // it.
    if (auto off = helperOff(agentHelper)) return std::unexpected(std::move(*off));
    services_.helpers->agentUpdate(update);
    // A start or a stop only marks the agent's turn: nothing comes of it that could wait.
    using Event = signals::AgentUpdate::Event;
    if (update.event == Event::start || update.event == Event::stop) return std::nullopt;
    return heldInQuietHours();
}

// Finished commands travel through the same hub as say requests, so the same question tells
// whether it is working. Each check returns before `emit`, so a refused command is not heard by
// anyone.
ShellActions::Sent ShellActions::commandFinished(std::int64_t seconds, std::int64_t status,
                                                 std::optional<std::string_view> command) {
    auto& hub = *services_.hub;
    if (!hub.takesSayRequests()) return notYet(L("Finished commands aren't available yet."));
    // Both ends are allowed: 0 and `maxCommandSeconds` pass.
    if (seconds < 0 || seconds > maxCommandSeconds)
        return std::unexpected(L("A command runs for 0 seconds or more, and less than a year."));
    // An off helper is named before the threshold, because a longer command would not be told
    // either.
    if (auto off = helperOff(commandHelper)) return std::unexpected(std::move(*off));
    if (auto shorter = underThreshold(seconds)) return std::unexpected(std::move(*shorter));
    hub.emit(signals::CommandFinished{.seconds = seconds, .status = status,
                                      .command = helpers::ZidaLink::commandName(command)});
    return heldInQuietHours();
}

// The outer optional tells whether the link was one of the commands handled here. Empty means it
// was none of them and is left to the caller; a filled one holds the usual result, success or
// refusal.
std::optional<ShellActions::Sent> ShellActions::openLink(const helpers::ZidaLink& link) {
    if (const auto* say = std::get_if<signals::SayRequest>(&link.command)) {
        auto& hub = *services_.hub;
        if (!hub.takesSayRequests()) return notYet(L("Pets saying your messages isn't available yet."));
        return emitSay(*say);
    }
    // Goes through the full public action, so a link's seconds get the same range and threshold
    // checks as those from the command line.
    if (const auto* finished = std::get_if<signals::CommandFinished>(&link.command))
        return commandFinished(finished->seconds, finished->status, finished->command);
    if (const auto* update = std::get_if<signals::AgentUpdate>(&link.command))
        return sendAgentUpdate(*update);
    if (const auto* invite = std::get_if<helpers::FriendInvite>(&link.command)) {
        if (services_.friends.doesNothing()) return notYet(L("Friends isn't available right now."));
        // The Friends screen offers to accept it; nothing is sent before the user says so.
        services_.friends->receiveInvite(PendingInvite{invite->code, invite->fingerprint});
        // The invite is handed over before the screen is asked for, so it is already there when
        // the screen opens.
        services_.windows->open(windows::Screen{std::string(friendsScreen)});
        // Written out as a `Sent`, because a bare `nullopt` would make the outer optional empty
        // and say that the link was not handled.
        return Sent{std::nullopt};
    }
    return std::nullopt;
}

// The service answers with the name of the pet that holds the thing, or with its own sentence on
// failure, which is passed on unchanged.
ShellActions::Told ShellActions::holdCopied() {
    if (services_.heldItems.doesNothing()) return notYet(L("Pets holding things isn't available yet."));
    const auto held = services_.heldItems->holdCopied();
    if (!held) return std::unexpected(held.error());
    return L("{pet} holds what you copied.", {{"pet", *held}});
}

// Works like `holdCopied`, but the caller names the files. Neither looks at whether the household
// file is read-only; only notes do.
ShellActions::Told ShellActions::holdSelection(const std::vector<std::string>& files) {
    if (services_.heldItems.doesNothing()) return notYet(L("Pets holding things isn't available yet."));
    const auto held = services_.heldItems->holdSelection(files);
    if (!held) return std::unexpected(held.error());
    return L("{pet} holds it.", {{"pet", *held}});
}

ShellActions::Told ShellActions::holdNote(std::string_view text) {
    if (services_.heldItems.doesNothing()) return notYet(L("Pets holding things isn't available yet."));
    if (model_.householdReadOnly())
        return std::unexpected(L("Notes can't be kept: your household file is read-only, so Kobble can't save them."));
    // Cleaned to the same length as a reminder, and refused when no words are left, so no pet ends
    // up holding an empty note.
    const auto cleaned = helpers::ZidaLink::clean(text, noteCharacters);
    if (!cleaned) return std::unexpected(L("A note needs a few words to hold."));
    const auto held = services_.heldItems->holdNote(*cleaned);
    if (!held) return std::unexpected(held.error());
    return L("{pet} holds your note.", {{"pet", *held}});
}

ShellActions::Done ShellActions::sitUp(int minutes, bool keepScreen) {
    if (!services_.helpers->sitsUp()) return notYet(L("Sitting up with the computer isn't available yet."));
    // The minutes are brought into range, not refused: 0 becomes 1, and anything above the maximum
    // becomes the maximum. The start itself can still fail, and that is reported.
    if (!services_.helpers->startSitUp(std::clamp(minutes, 1, maxSitUpMinutes), keepScreen))
        return std::unexpected(L("The computer can't stay awake right now."));
    return {};
}

void ShellActions::showPets(bool show) {
    // `isPutAway` equal to `show` is the one case with work to do: pets put away that should show,
    // or pets out that should go. Asking for the state they are already in does nothing, so a
    // repeated request does no harm.
    if (services_.stageHooks->controls().isPutAway() != show) return;
    if (show) {
        services_.stage->bringBack();
    } else {
        services_.stageHooks->controls().putAway();
    }
}

// Turns the engine's reason into a sentence; none means that a surprise may be tried, not that one
// will start.
std::optional<std::string> ShellActions::surpriseBlocked() const {
    using Refusal = episodes::HouseholdEngine::SurpriseRefusal;
    const auto refusal = model_.engine()->surpriseRefusal();
    if (!refusal) return std::nullopt;
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added reason.
    switch (*refusal) {
    case Refusal::fight: return L("The pets are in the middle of a fight.");
    case Refusal::surpriseRunning: return L("A surprise is already running.");
    case Refusal::keepingQuiet: return L("The pets are keeping quiet right now.");
    }
    return std::nullopt;
}

// The result comes through `answer`: at once when the request is refused here, otherwise from the
// callback once the engine has run. Callers must therefore be ready for an answer before this
// function returns.
void ShellActions::surpriseMe(std::function<void(Done)> answer) {
    if (services_.stageHooks->doesNothing<stage::StageSurprises>()) return answer(notYet(L("Surprises aren't available yet.")));
    // Asked before the engine is changed, so that a known obstacle gets its own sentence and not
    // the general one below.
    if (auto blocked = surpriseBlocked()) return answer(std::unexpected(std::move(*blocked)));
    model_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); },
                   [answer = std::move(answer)](const episodes::EngineEvents& events) {
                       // The engine may still start nothing. An empty list of events is the only
                       // sign of that, so it is answered as a refusal.
                       if (events.empty()) return answer(std::unexpected(L("No surprise can start right now.")));
                       answer({});
                   });
}

} // namespace kobble::app
