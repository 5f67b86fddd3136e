#pragma once

#include "brain/mind/LineRequest.hpp"
#include "brain/pets/Pet.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/types/StagePet.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The stage's side of the helper cards, as the stage bridge plays it: the pet's line and voice
// through the speech gates, how the stage draws a household pet, the show night's and the scores'
// scenes, a flight's tower and the stage's own waits.
struct CardStage {
    std::function<std::optional<std::string>(const brain::Pet&, const brain::LineRequest&)> line;
    std::function<void(const core::Uuid& pet)> voice;
    std::function<stage::StagePet(const brain::Pet&)> stagePet;
    // The show night card's Watch and Not tonight ("showWatch", "showSkip").
    std::function<void(const helpers::HelperAlert&, std::string_view action)> showCard =
        [](const helpers::HelperAlert&, std::string_view) {};
    // Plays a score alert as a scene on the stage; true when it played, and no card follows.
    std::function<bool(const helpers::HelperAlert&)> scoreScene = [](const helpers::HelperAlert&) { return false; };
    // A flight's scene: the tower's line, said by no pet, the pets at home called out for that
    // many seconds, and its waits on the stage's clock.
    std::function<std::optional<std::string>(const brain::LineRequest&)> towerLine =
        [](const brain::LineRequest&) { return std::optional<std::string>(); };
    std::function<void(double)> callEveryoneIn = [](double) {};
    std::function<void(double, std::function<void()>)> later = [](double, std::function<void()> job) { job(); };

    // Where no stage runs: no lines or voices, and a pet as its id and name.
    static CardStage offstage();
};

} // namespace kobble::app
