#pragma once

#include "ui/doors/WindowHousehold.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

// The windows' household door over the running model.
class ModelWindowHousehold final : public WindowHousehold {
public:
    explicit ModelWindowHousehold(app::AppModel& model) : model_(model) {}

    core::Date now() const override;
    const brain::Brain* brain() const override;
    void act(brain::BrainInput input) override;
    void actOnEngine(episodes::EngineInput input) override;
    void sendStrayAway() override;
    const protocol::ServiceSwitches& switches() const override;
    std::optional<std::string> storageError() const override;
    std::string fur(std::string_view coat, core::Kind kind) const override;
    void announce(const std::string& text, int priority) override;

private:
    app::AppModel& model_;
};

} // namespace kobble::ui
