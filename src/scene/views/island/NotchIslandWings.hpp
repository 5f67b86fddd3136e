#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/island/NotchIslandModel.hpp"
#include "scene/views/kit/View.hpp"

namespace kobble::scene {

class PetArtist;

// The compact island: a wing left of the notch (label lines, else the pet ringed by progress,
// else the symbol), the notch's gap, and a wing right of it (the short text, else a symbol or dot
// beside a pet, else the progress ring, else a dot). Without an artist a pet's circle stays empty.
class NotchIslandWings : public View {
public:
    struct Geometry {
        double notchWidth;
        double wing;
        double height;
    };
    NotchIslandWings(const ViewContext& context, const NotchIslandModel& model, Geometry geometry,
                     const PetArtist* artist);
    static std::shared_ptr<NotchIslandWings> make(const ViewContext& context, const NotchIslandModel& model,
                                                  Geometry geometry, const PetArtist* artist) {
        return std::make_shared<NotchIslandWings>(context, model, geometry, artist);
    }

    // The accent of symbols, rings and the detail line: the model's, else the theme's primary.
    static render::RGB accent(const ViewContext& context, const NotchIslandModel& model);

    const ViewPtr& left() const { return left_; }
    const ViewPtr& right() const { return right_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    ViewPtr left_;
    ViewPtr right_;
};

} // namespace kobble::scene
