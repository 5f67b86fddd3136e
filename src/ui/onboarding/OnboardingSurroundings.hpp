#pragma once

#include "app/model/DisplayChoice.hpp"
#include "app/onboarding/OnboardingFlowSurroundings.hpp"

#include <string>
#include <vector>

namespace kobble::ui {

// What the onboarding window reaches beyond the household's doors: the flow's desk, and beside it
// the displays its home step places the pets on, the way a household is brought over, and the
// screenshots folder's notice. The onboarding's views fill it over the application model; the
// tests over the window they open.
class OnboardingSurroundings : public app::OnboardingFlowSurroundings {
public:
    ~OnboardingSurroundings() override = default;

    // The connected displays, in the desktop's order.
    virtual std::vector<app::DisplayChoice> displays() const = 0;
    // "Already use Kobble on another computer?": where a household is brought over.
    virtual void bringHousehold() = 0;
    // Why the screenshots folder could not be asked for; empty while nothing went wrong.
    virtual std::string folderNotice() const = 0;
};

} // namespace kobble::ui
