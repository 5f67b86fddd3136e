#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <optional>
#include <string>

namespace kobble::scene {

// A cloth banner with a short text in capitals: towed by its leading edge (one grommet there) or
// hanging from two grommets along its top; mirrored puts the tail on the leading side while the
// text still reads normally. A waving banner ripples with the scene's clock, redrawn at most 30
// times a second; a still one rests at phase 0.
class BannerView : public View {
public:
    static constexpr double tail = 28;

    struct Rig {
        bool waving = false;
        bool mirrored = false;
        bool hanging = false;
    };

    BannerView(const ViewContext& context, std::string text, const std::optional<std::string>& accent, Rig rig);
    static std::shared_ptr<BannerView> make(const ViewContext& context, std::string text,
                                            const std::optional<std::string>& accent, Rig rig) {
        return std::make_shared<BannerView>(context, std::move(text), accent, rig);
    }

    const std::string& text() const { return text_; }
    // What a screen reader says: the text as given.
    const std::string& accessibilityLabel() const { return text_; }
    double phase() const { return phase_; }
    // The grommets' frames in the banner's points.
    std::vector<QRectF> grommets() const;

    // Moves a waving banner to `seconds` on its clock; the scene's clock calls it while it waves.
    void setTime(double seconds);

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    std::string text_;
    Rig rig_;
    double phase_ = 0;
    std::shared_ptr<Transformed> words_;
    ViewPtr cloth_;
    std::vector<ViewPtr> grommets_;
    long frame_ = -1;
};

} // namespace kobble::scene
