/*
 * Builds the question that asks how long to sit up, and turns its answer back into minutes and a
 * screen flag. The halves meet by position alone, so the choice texts must keep the order and
 * number of `minutes`.
 */
#include "app/helpers/runs/SitUpQuestion.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

Question SitUpQuestion::question(const std::string& petName) {
    using content::L;
    return Question{
        .message = L("How long should {name} sit up with your computer?", {{"name", petName}}),
        .detail = L("Your computer won't go to sleep by itself meanwhile. It lets go sooner if the battery runs low or "
                    "the computer gets hot. A closed lid still puts it to sleep."),
        .buttons = {L("Sit up"), L("Cancel")},
        .choices = {L("30 minutes"), L("1 hour"), L("2 hours"), L("4 hours"), L("8 hours")},
        .chosen = firstChoice,
        .checkbox = L("Keep the screen on too")};
}

std::optional<SitUpQuestion::Choice> SitUpQuestion::chosen(const QuestionAnswer& answer) {
    // Button 0 is "Sit up". The range is checked before the cast, which would turn a negative
    // choice into a huge index. Choice 2 gives 120 minutes.
    if (answer.button != 0 || answer.choice < 0 || answer.choice >= static_cast<int>(minutes.size())) return std::nullopt;
    return Choice{.minutes = minutes[static_cast<std::size_t>(answer.choice)], .keepScreen = answer.checked};
}

} // namespace kobble::app
