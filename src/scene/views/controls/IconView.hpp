#pragma once

#include "render/paint/RGB.hpp"
#include "render/theme/FontLibrary.hpp"
#include "scene/views/kit/View.hpp"

#include <string>

namespace kobble::scene {

// An icon of the icon set drawn in a square of `size` points centred in its frame; a name the set
// does not know draws nothing.
class IconView : public View {
public:
    IconView(std::string name, double size, render::RGB colour, render::FontWeight weight)
        : name_(std::move(name)), side_(size), colour_(colour), weight_(weight) {}
    static std::shared_ptr<IconView> make(std::string name, double size, render::RGB colour,
                                          render::FontWeight weight = render::FontWeight::semibold) {
        return std::make_shared<IconView>(std::move(name), size, colour, weight);
    }

    const std::string& name() const { return name_; }
    QSizeF sizeThatFits(const Proposal&) const override { return {side_, side_}; }
    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;
    bool keepsDrawing() const override { return true; }

private:
    std::string name_;
    double side_;
    render::RGB colour_;
    render::FontWeight weight_;
};

} // namespace kobble::scene
