#pragma once

#include "signals/payload/AgentUpdate.hpp"
#include "signals/payload/CommandFinished.hpp"
#include "signals/payload/SayRequest.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kobble::helpers {

// Start adding a friend: the invitation code and, when it looks right, the key fingerprint.
struct FriendInvite {
    std::string code;
    std::optional<std::string> fingerprint;
    bool operator==(const FriendInvite&) const = default;
};

// Open a screen of the application by name.
struct OpenScreen {
    std::string screen;
    bool operator==(const OpenScreen&) const = default;
};

// One command of a `kobble:` link, as scripts, shell hooks and coding agents send them:
// kobble://say?text=..., kobble://cmd?secs=..., kobble://agent?event=..., kobble://friend/CODE,
// kobble://open/screen. A pure reader: no state, no messages; a link it cannot use gives nothing.
struct ZidaLink {
    static constexpr std::string_view scheme = "kobble";
    // Longer links are not ours: no command needs more than a few hundred bytes.
    static constexpr std::size_t maxLinkBytes = 8192;

    std::variant<signals::SayRequest, signals::CommandFinished, signals::AgentUpdate, FriendInvite,
                 OpenScreen>
        command;

    bool operator==(const ZidaLink&) const = default;

    // The command a link names, or none for anything else. Never fails otherwise.
    static std::optional<ZidaLink> parse(std::string_view url);

    // Free text from a link: control and format characters removed, trimmed, cut to `max`
    // user-perceived characters; none when nothing is left.
    static std::optional<std::string> clean(std::optional<std::string_view> text, int max);
    // The same cleaning, keeping at most `maxScalars` Unicode scalars and never cutting a
    // user-perceived character in half.
    static std::optional<std::string> cleanToScalars(std::optional<std::string_view> text, int maxScalars);

    // The link that goes with a message: https with a host, nothing else (no file:, javascript:,
    // custom schemes or plain http).
    static std::optional<std::string> httpsLink(std::optional<std::string_view> text);

    // Who a say link's message comes from. Any web page can open a link, so the sender a link
    // names is never believed: the source says "a link" and the host of the address it carries.
    static std::string linkSource(const std::optional<std::string>& url);

    // The terminal an agent runs in, as a name fit for a desktop entry id: cleaned, cut to 60
    // characters, keeping letters, numbers, ".", "_" and "-"; none when nothing is left.
    static std::optional<std::string> terminalName(std::optional<std::string_view> text);
    // The name of a finished command, cleaned and cut to 40 characters, keeping what a terminal's
    // name keeps and "+", with its words one space apart; the empty text when the cleaned name had
    // nothing the filter keeps (a command there was, but no name).
    static std::optional<std::string> commandName(std::optional<std::string_view> text);

    // The agent event a script's word names ("finished", "needs-input", ...), in any letter case.
    static std::optional<signals::AgentUpdate::Event> agentEvent(std::optional<std::string_view> word);
};

} // namespace kobble::helpers
