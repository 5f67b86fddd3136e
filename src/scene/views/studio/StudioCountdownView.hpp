#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

#include <memory>

namespace kobble::scene {

// One number of studio mode's countdown: large on a white disc ringed in ink, with a soft shadow
// and room around it for the shadow to fall in.
class StudioCountdownView : public Layered {
public:
    static constexpr double disc = 150;
    static constexpr double margin = 20;

    StudioCountdownView(const ViewContext& context, int number);
    static std::shared_ptr<StudioCountdownView> make(const ViewContext& context, int number) {
        return std::make_shared<StudioCountdownView>(context, number);
    }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace kobble::scene
