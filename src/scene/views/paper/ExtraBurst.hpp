#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Transformed.hpp"

namespace kobble::scene {

// The yellow "EXTRA" stamp of the paper card: it rests tilted 2°; when animated it wobbles seven
// passes of 0.45 s towards 10° and 106 % and stays there.
class ExtraBurst : public Transformed {
public:
    ExtraBurst(const ViewContext& context, bool animated);
    static std::shared_ptr<ExtraBurst> make(const ViewContext& context, bool animated) {
        return std::make_shared<ExtraBurst>(context, animated);
    }

    bool tilted() const { return tilted_; }

private:
    // 0: resting at 2° and full size; 1: tilted at 10° and 106 %.
    void pose(double share);

    bool tilted_ = false;
};

} // namespace kobble::scene
