#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/island/NotchIslandState.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <memory>

namespace kobble::scene {

class PetArtist;

// The island window's root: the black island hanging from the top centre of the window, its
// wings and body, growing and shrinking with the state and pulsing when the state asks. A hidden
// island draws nothing at all: with no real notch behind it, a notch-sized black shape would sit
// on the screen for good.
class NotchIslandHostView : public View {
public:
    NotchIslandHostView(const ViewContext& context, std::shared_ptr<NotchIslandState> state, const PetArtist* artist);
    ~NotchIslandHostView() override;
    static std::shared_ptr<NotchIslandHostView> make(const ViewContext& context, std::shared_ptr<NotchIslandState> state,
                                                     const PetArtist* artist) {
        return std::make_shared<NotchIslandHostView>(context, std::move(state), artist);
    }

    // The window around a notch: room for the widest island and the pulse.
    static QSizeF windowSize(QSizeF notch);

    // The island as drawn now (mid-animation values included).
    QSizeF islandSize() const { return shown_; }
    double islandAlpha() const;
    bool drawsIsland() const;
    double outlineOpacity() const { return outline_; }
    double pulseScale() const { return pulse_->xScale(); }
    // The wings and body now shown; null while hidden.
    const ViewPtr& content() const { return content_; }

    QSizeF sizeThatFits(const Proposal&) const override { return windowSize(state_->notchSize()); }
    QRectF contentBounds() const override;
    void drawContent(QPainter& painter) const override;

protected:
    void arrange(QSizeF size) override;

private:
    void update();
    void resize(QSizeF target, double targetAlpha, bool presentationChanged);
    void replaceContent(NotchIslandPresentation presentation);
    void layOutIsland();

    ViewContext context_;
    std::shared_ptr<NotchIslandState> state_;
    const PetArtist* artist_;
    int observer_;

    std::shared_ptr<Transformed> pulse_;  // scales the island about the window's top centre
    std::shared_ptr<View> island_;        // the outline's frame; cuts its content to the outline
    ViewPtr content_;
    QSizeF shown_{0, 0};
    double outline_ = 0;
    NotchIslandPresentation presentation_ = NotchIslandPresentation::hidden;
    std::optional<NotchIslandModel> model_;
    double wing_ = 0;
    int pulseCount_ = 0;
};

} // namespace kobble::scene
