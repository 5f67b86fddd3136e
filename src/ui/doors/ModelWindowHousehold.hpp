#pragma once

#include "ui/doors/WindowHousehold.hpp"

#include <functional>

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The windows' household door over the running model.
class ModelWindowHousehold final : public WindowHousehold {
public:
    // `reduceMotion` asks the desktop; without it, everything moves.
    explicit ModelWindowHousehold(app::AppModel& model, std::function<bool()> reduceMotion = {})
        : model_(model), reduceMotion_(std::move(reduceMotion)) {}

    core::Date now() const override;
    const brain::Brain* brain() const override;
    void act(brain::BrainInput input) override;
    void actOnEngine(episodes::EngineInput input) override;
    void toggleOut(const core::Uuid& pet) override;
    void sendStrayAway() override;
    const protocol::ServiceSwitches& switches() const override;
    std::optional<std::string> storageError() const override;
    std::string fur(std::string_view coat, core::Kind kind) const override;
    void announce(const std::string& text, int priority) override;
    bool reduceMotion() const override { return reduceMotion_ && reduceMotion_(); }
    brain::DisplayLocale locale() const override { return brain::DisplayLocale::current(); }
    bool isPutAway() const override;
    void setPutAway(bool away) override;
    void completeStarter(app::StarterTask task) override;
    const app::AppSettings& settings() const override;
    void setSettings(app::AppSettings settings) override;
    void letOut(const core::Uuid& pet) override;

private:
    app::AppModel& model_;
    std::function<bool()> reduceMotion_;
};

} // namespace kobble::ui
