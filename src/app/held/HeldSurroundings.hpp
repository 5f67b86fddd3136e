#pragma once

#include "app/links/ApplicationList.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace kobble::app {

class AppModel;
struct Services;

struct BringBackApps {
    std::vector<AppChoice> running;
    std::vector<AppChoice> installed;
};

// What the held items reach beyond the model's doors and their services' slots: the user's
// calendar, whether the user is asked in windows of the program's own, the applications that may
// bring a thing back, and the household's answer when a pet asks a housemate to hold its load.
class HeldSurroundings {
public:
    // Hears yes or no, or none when no decision was made (the household's storage is being
    // recovered or replaced).
    using Answered = std::function<void(std::optional<bool> accepted)>;

    virtual ~HeldSurroundings();

    // The user's language and calendar, for the times a promise names.
    virtual brain::DisplayLocale locale() const = 0;
    // The user is asked in windows of the program's own. Without them nothing is asked, no note
    // is prompted for and the held menu offers the ready-made times itself.
    virtual bool asksInWindows() const = 0;
    // The applications whose opening may bring a thing back: those running now, and every one the
    // desktop's menus show, for one that is not running; each by name.
    virtual BringBackApps apps() const = 0;
    // The helper's answer when `asker` asks `helper` to hold its load, decided by the household
    // on the brain thread and shown like every engine change.
    virtual void answerHoldRequest(const core::Uuid& asker, const core::Uuid& helper, Answered answered) = 0;
};

// The surroundings of the running model; each call reads the model's services anew.
class ModelHeldSurroundings final : public HeldSurroundings {
public:
    ModelHeldSurroundings(AppModel& model, const Services& services) : model_(model), services_(services) {}

    brain::DisplayLocale locale() const override { return brain::DisplayLocale::current(); }
    bool asksInWindows() const override { return true; }
    BringBackApps apps() const override;
    void answerHoldRequest(const core::Uuid& asker, const core::Uuid& helper, Answered answered) override;

private:
    AppModel& model_;
    const Services& services_;
};

} // namespace kobble::app
