#pragma once

#include "helpers/state/HelperState.hpp"
#include "core/Uuid.hpp"

#include <optional>

namespace kobble::app {

struct Services;

// What the household life glue reaches beyond the model's doors: the pet sitting up with the
// computer, the school plan, the panel and the tray's icon, and what the
// program keeps of a pet outside the brain.
class LifeSurroundings {
public:
    virtual ~LifeSurroundings();

    // The pet sitting up with the computer, if any.
    virtual std::optional<core::Uuid> awakePet() const = 0;
    // A school plan is kept.
    virtual bool schoolPlan() const = 0;
    // What the program keeps of a pet outside the brain, let go once it has left: its profile
    // window, what it held for the user (dropped, not handed back), its last touch and voice.
    virtual void forgetPet(const core::Uuid& pet) = 0;
    virtual void closePanel() = 0;
    // The tray's icon drawn afresh.
    virtual void refreshStatusIcon() = 0;
};

// The surroundings of the running model; each call reads the model's services anew, so a service
// the program sets later is followed.
class ModelLifeSurroundings final : public LifeSurroundings {
public:
    explicit ModelLifeSurroundings(const Services& services) : services_(services) {}

    std::optional<core::Uuid> awakePet() const override;
    bool schoolPlan() const override;
    void forgetPet(const core::Uuid& pet) override;
    void closePanel() override;
    void refreshStatusIcon() override;

private:
    const Services& services_;
};

} // namespace kobble::app
