#pragma once

#include <array>
#include <string_view>

namespace kobble::content {

// How the helper centre treats a helper's alerts besides the usual rules, as its catalogue entry
// lists them under `handling`.
namespace helperHandling {
// Still shown during a call when calls are quiet.
inline constexpr std::string_view showsInCalls = "showsInCalls";
// Peeks silently while an application is full screen and full screen is quiet.
inline constexpr std::string_view peeksInFullScreen = "peeksInFullScreen";
// Still shown during the user's focus session.
inline constexpr std::string_view showsInFocus = "showsInFocus";
// What the user asked for (a reminder set, a message or a run sent by a verb): the hourly budget
// never holds it, and it waits past its validity rather than go unseen.
inline constexpr std::string_view askedFor = "askedFor";
// Plays a scene of its own, so never takes a mixed style.
inline constexpr std::string_view ownScene = "ownScene";
// About a moment (a meeting, a class, a stream): a snooze never keeps it past its validity.
inline constexpr std::string_view boundToItsMoment = "boundToItsMoment";
// Says what scripts send, so it sums up the speech held back beyond the limit.
inline constexpr std::string_view sumsHeldSpeech = "sumsHeldSpeech";
} // namespace helperHandling

inline constexpr std::array<std::string_view, 7> helperHandlingIds{
    helperHandling::showsInCalls, helperHandling::peeksInFullScreen, helperHandling::showsInFocus,
    helperHandling::askedFor,     helperHandling::ownScene,          helperHandling::boundToItsMoment,
    helperHandling::sumsHeldSpeech};

} // namespace kobble::content
