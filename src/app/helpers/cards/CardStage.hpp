#pragma once

#include "brain/mind/LineRequest.hpp"
#include "brain/pets/Pet.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/types/StagePet.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The stage's side of the helper cards, as the stage bridge plays it: the pet's line and voice
// through the speech gates, how the stage draws a household pet, the show night's and the scores'
// scenes, a flight's tower and the stage's own waits.
class CardStage {
public:
    virtual ~CardStage();

    // The pet's line for the request, without saying it.
    virtual std::optional<std::string> line(const brain::Pet& pet, const brain::LineRequest& request) = 0;
    virtual void voice(const core::Uuid& pet) = 0;
    virtual stage::StagePet stagePet(const brain::Pet& pet) const = 0;
    // The show night card's Watch and Not tonight ("showWatch", "showSkip").
    virtual void showCard(const helpers::HelperAlert& alert, std::string_view action) = 0;
    // Plays a score alert as a scene on the stage; true when it played, and no card follows.
    virtual bool scoreScene(const helpers::HelperAlert& alert) = 0;
    // A flight's scene: the tower's line, said by no pet, the pets at home called out for that
    // many seconds, and its waits on the stage's clock.
    virtual std::optional<std::string> towerLine(const brain::LineRequest& request) = 0;
    virtual void callEveryoneIn(double seconds) = 0;
    virtual void later(double seconds, std::function<void()> job) = 0;

    // Where no stage runs: no lines, voices or scenes, a pet as its id and name, and every wait
    // over at once.
    static std::unique_ptr<CardStage> offstage();
};

} // namespace kobble::app
