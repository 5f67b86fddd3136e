#pragma once

#include "core/time/Date.hpp"
#include "signals/payload/AgentUpdate.hpp"
#include "signals/payload/CommandFinished.hpp"
#include "signals/payload/SayRequest.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {
struct ZidaLink;
}

namespace kobble::app {

class AppModel;
struct Services;

// What scripts, the command line and the session bus can ask of the app without an answer: have a
// pet say something, remind, focus, brb, a coding agent's status, hold things, sit up with the
// computer, show or hide the pets, a surprise. Every text from outside is cleaned and bounded.
// An action whose service the model holds only as its do-nothing object is refused with a sentence
// saying so.
class ShellActions {
public:
    using Done = std::expected<void, std::string>;
    // Done, with the sentence saying what was done.
    using Told = std::expected<std::string, std::string>;
    // Handed to the helpers, with the word saying until when quiet hours hold it back; none when it
    // goes at once.
    using Sent = std::expected<std::optional<std::string>, std::string>;

    static constexpr int sayScalars = 120;
    static constexpr int noteCharacters = 500;
    static constexpr int agentCharacters = 40;
    static constexpr int taskCharacters = 60;
    static constexpr int maxFocusMinutes = 240;
    static constexpr int maxSitUpMinutes = 480;
    // A year: a longer run is not a command that finished.
    static constexpr std::int64_t maxCommandSeconds = 366LL * 24 * 3600;
    // The helpers that turn what scripts send into cards.
    static constexpr std::string_view sayHelper = "build";
    static constexpr std::string_view commandHelper = "cmd";
    static constexpr std::string_view agentHelper = "agent";

    // `services` are the model's, kept to follow a service the program sets later.
    ShellActions(AppModel& model, const Services& services) : model_(model), services_(services) {}

    // A link other than https is dropped; the text is still said. Nothing happens for a text that
    // is empty once cleaned. Refused when the helper that says it is off or no such pet is home.
    [[nodiscard]] Sent say(std::string_view text, std::optional<std::string_view> pet,
                           signals::SayRequest::Kind kind, std::optional<std::string_view> link);
    [[nodiscard]] Told remindMe(std::string_view text, core::Date when);
    [[nodiscard]] Told startFocus(std::string_view task, int minutes);
    void sayBrb();
    [[nodiscard]] Sent agentStatus(std::string_view agent, signals::AgentUpdate::Event status,
                                   std::optional<std::string_view> task,
                                   std::optional<std::string_view> terminal = std::nullopt);
    // A shell command ran `seconds` and ended with `status`; only its name is kept.
    [[nodiscard]] Sent commandFinished(std::int64_t seconds, std::int64_t status,
                                       std::optional<std::string_view> command);
    // What a script's `kobble:` link asks: say, cmd and agent links, and a friend invitation, which
    // waits for the user on the Friends screen (refused without the friends glue); none for the
    // links the shell does not answer (screens).
    [[nodiscard]] std::optional<Sent> openLink(const helpers::ZidaLink& link);
    static constexpr std::string_view friendsScreen = "friends";
    // Refused, with the reason, when no pet takes it (none free, nothing copied, a secret).
    [[nodiscard]] Told holdCopied();
    // Files, or with none the selected text, for a free pet to hold.
    [[nodiscard]] Told holdSelection(const std::vector<std::string>& files);
    [[nodiscard]] Told holdNote(std::string_view text);
    [[nodiscard]] Done sitUp(int minutes, bool keepScreen);
    // Changes nothing when the pets already are as asked.
    void showPets(bool show);
    // Answers once the household has tried: refused when the stage cannot show a surprise or the
    // household is not free for one (a fight, a surprise running, pets keeping quiet).
    void surpriseMe(std::function<void(Done)> answer);

    static signals::SayRequest sayRequest(std::string_view text, std::optional<std::string_view> pet,
                                          signals::SayRequest::Kind kind,
                                          std::optional<std::string_view> link);
    static signals::AgentUpdate agentUpdate(std::string_view agent, signals::AgentUpdate::Event status,
                                            std::optional<std::string_view> task,
                                            std::optional<std::string_view> terminal = std::nullopt);

private:
    // Why the helper shows nothing now; none while it is on.
    std::optional<std::string> helperOff(std::string_view helperId) const;
    // Why a command that ran `seconds` is too short for its helper to tell; none when it is not.
    std::optional<std::string> underThreshold(std::int64_t seconds) const;
    // Hands a message to the pets, or says why none would bring it.
    [[nodiscard]] Sent emitSay(const signals::SayRequest& request);
    [[nodiscard]] Sent sendAgentUpdate(const signals::AgentUpdate& update);
    // While quiet hours hold what a helper brings that is not urgent, the word saying until when.
    std::optional<std::string> heldInQuietHours() const;
    // Why no surprise can start now, read from the model's copy of the household.
    std::optional<std::string> surpriseBlocked() const;

    AppModel& model_;
    const Services& services_;
};

} // namespace kobble::app
