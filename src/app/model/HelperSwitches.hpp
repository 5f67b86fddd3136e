#pragma once

#include "app/helpers/HelperPetLook.hpp"
#include "brain/pets/Pet.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::content {
struct HelperDefinition;
}
namespace kobble::helpers {
struct HelperSetting;
}

namespace kobble::app {

class AppModel;

// The user's switches and settings of each helper, what a helper still needs before it works and
// how it is given that, and how its pet looks in the helpers' lists. Owned by the model, on its
// thread.
class HelperSwitches {
public:
    explicit HelperSwitches(AppModel& model) : model_(model) {}

    // Switches the helper with this id; a helper still coming soon keeps its setting. An id the
    // catalogue does not know is stored all the same. Switching on asks at once for a missing
    // permission, which here is only the rough location.
    void setHelper(const std::string& helperId, bool on);
    // Changes one helper's setting; the preferences are stored and the sources follow.
    void updateHelper(const std::string& helperId,
                      const std::function<void(helpers::HelperSetting&)>& change);
    // What the helper still needs before it works, in a few words ("Pick a folder"); none when
    // it has what it needs.
    std::optional<std::string> missingNeed(const content::HelperDefinition& helper) const;
    // Asks for what the helper needs: the location's permission, the export folder, or else the
    // helper's options window, where the user gives it. `picked` is told once a folder is kept.
    void grantNeed(const content::HelperDefinition& helper, std::function<void()> picked = {});
    HelperPetLook helperPetLook(const content::HelperDefinition& helper) const;
    // The pet that would bring an alert of this helper now; none when no pet can.
    std::optional<brain::Pet> deliveringPetPreview(const content::HelperDefinition& helper) const;

private:
    core::ThreadOwner thread_{"HelperSwitches"};
    AppModel& model_;
};

} // namespace kobble::app
