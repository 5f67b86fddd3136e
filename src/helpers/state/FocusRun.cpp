/*
 * Moves a focus or study run through its phases by rewriting its end time in the helper state,
 * with the time passed in as `now`. stepFocus leaves a paused run alone until togglePause resumes
 * it.
 */
#include "helpers/state/FocusRun.hpp"

#include "helpers/options/DecimalText.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace kobble::helpers {

namespace {
constexpr int defaultRounds = 4;
} // namespace

StudyRhythm StudyRhythm::of(std::string_view rhythm) {
    if (rhythm.starts_with("50")) return {.round = 3000, .pause = 600};
    return {};
}

int studyRounds(std::string_view text) {
    const auto rounds = wholeNumber(text);
    if (!rounds) return defaultRounds;
    // Clamping comes before the narrowing cast. Zero and negative counts pass through, and such a
    // study run ends after its first round.
    return static_cast<int>(std::clamp<long long>(*rounds, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

HelperState::Focus focusRun(std::string task, double seconds, core::Date now) {
    return {.task = std::move(task), .startedAt = now, .endsAt = now.adding(seconds)};
}

HelperState::Focus studyRun(StudyRhythm rhythm, int rounds, core::Date now) {
    return {.task = "Study", .startedAt = now, .endsAt = now.adding(rhythm.round), .isStudy = true, .rounds = rounds};
}

FocusPause togglePause(HelperState& state, core::Date now) {
    if (!state.focus) return FocusPause::none;
    auto& run = *state.focus;
    if (!run.pausedAt) {
        run.pausedAt = now;
        return FocusPause::paused;
    }
    // A run ending at 400, paused at 100 and resumed at 160, now ends at 460: 300 seconds are
    // left, as before.
    run.endsAt = run.endsAt.adding(now.since(*run.pausedAt));
    run.pausedAt.reset();
    return FocusPause::resumed;
}

FocusStep stepFocus(HelperState& state, core::Date now, StudyRhythm rhythm) {
    if (!state.focus || state.focus->pausedAt || now < state.focus->endsAt) return FocusStep::none;
    auto& run = *state.focus;
    if (!run.isStudy) return FocusStep::timeUp;
    if (run.onBreak) {
        run.onBreak = false;
        run.round += 1;
        run.endsAt = now.adding(rhythm.round);
        return FocusStep::roundBegan;
    }
    // Four rounds have three breaks between them. The state stays untouched here, so later steps
    // report timeUp again until the caller ends the run.
    if (run.round >= run.rounds) return FocusStep::timeUp;
    run.onBreak = true;
    run.endsAt = now.adding(rhythm.pause);
    return FocusStep::breakBegan;
}

} // namespace kobble::helpers
