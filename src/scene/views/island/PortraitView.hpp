#pragma once

#include "scene/art/PetPortrait.hpp"
#include "scene/views/kit/View.hpp"

#include <QImage>

namespace kobble::scene {

// A pet's portrait drawn once and shown centred in its frame at the portrait's own side.
class PortraitView : public View {
public:
    PortraitView(const PetPortrait& portrait, const PetArtist& artist);
    static std::shared_ptr<PortraitView> make(const PetPortrait& portrait, const PetArtist& artist) {
        return std::make_shared<PortraitView>(portrait, artist);
    }

    QSizeF sizeThatFits(const Proposal&) const override { return {side_, side_}; }
    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;

private:
    QImage image_;
    double side_;
};

} // namespace kobble::scene
