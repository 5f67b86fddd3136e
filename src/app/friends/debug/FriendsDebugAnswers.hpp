#pragma once

#include "app/services/household/Friends.hpp"
#include "core/debug/DebugVerbs.hpp"

#include <expected>
#include <string>

// What the friends and visits debug verbs share: how an outcome answers, and finding a friend by
// what the command line calls it.
namespace kobble::app::friendsDebug {

// A success says its title; anything else is refused with what the button would have shown.
core::debug::DebugAnswer answerOf(const FriendsOutcome& outcome);
Friends::Outcome replying(core::debug::DebugReply reply);
// The one friend with that id or display name; names from the command line are compared in NFC.
std::expected<friends::Friend, std::string> named(const Friends& friends, const std::string& name);

} // namespace kobble::app::friendsDebug
