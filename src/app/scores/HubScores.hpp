#pragma once

#include "app/services/Scores.hpp"

#include <memory>

namespace kobble::app {

class SignalHub;

// The games of the user's teams as the scores source last published them in the hub's snapshot.
class HubScores final : public Scores {
public:
    explicit HubScores(std::shared_ptr<SignalHub> hub) : hub_(std::move(hub)) {}

    std::vector<ScoreGame> liveGames(core::Date now) const override;
    std::vector<ScoreGame> upcomingGames() const override;

private:
    std::shared_ptr<SignalHub> hub_;
};

} // namespace kobble::app
