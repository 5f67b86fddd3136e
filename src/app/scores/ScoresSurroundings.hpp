#pragma once

#include "app/services/Service.hpp"
#include "core/Uuid.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;
class Scores;

// What the household's sport reaches that no door of the model gives: the scores service, how the
// program runs, turning a helper on as the user would, the signal sources, the league list kept
// between runs. Main thread only.
class ScoresSurroundings {
public:
    virtual ~ScoresSurroundings();

    // The scores service: the live games and the service's lists.
    virtual Scores& service() = 0;
    // The website's domain; a placeholder ("example") asks the service nothing.
    virtual std::string domain() const = 0;
    // Turns the helper on as its switch would, asking for what its permission answers.
    virtual void turnOn(const std::string& helper) = 0;
    // The stored league list; none when nothing is stored or the store is closed.
    virtual std::optional<std::vector<helpers::ScoreLeague>> storedLeagues() const = 0;
    virtual void storeLeagues(const std::vector<helpers::ScoreLeague>& leagues) = 0;
};

// The surroundings of the running model; each call reads the model and its services anew.
class ModelScoresSurroundings final : public ScoresSurroundings {
public:
    ModelScoresSurroundings(AppModel& model, const Service<Scores>& service) : model_(model), service_(service) {}

    Scores& service() override;
    std::string domain() const override;
    void turnOn(const std::string& helper) override;
    std::optional<std::vector<helpers::ScoreLeague>> storedLeagues() const override;
    void storeLeagues(const std::vector<helpers::ScoreLeague>& leagues) override;

private:
    AppModel& model_;
    const Service<Scores>& service_;
};

} // namespace kobble::app
