#pragma once

#include "scene/views/island/NotchIslandModel.hpp"
#include "scene/views/kit/Observers.hpp"

#include <QSizeF>
#include <optional>

namespace kobble::scene {

enum class NotchIslandPresentation { hidden, compact, expanded };

// Linux screens have no camera notch: the island hangs from the top centre of the primary screen,
// under the top panel, around a notch of this size that only the layout knows about.
inline constexpr QSizeF syntheticNotch{180, 32};

// The island of one screen as the driver sets it and the views draw it. Setting a value equal to
// the current one changes nothing and tells no observer.
class NotchIslandState {
public:
    const std::optional<NotchIslandModel>& model() const { return model_; }
    NotchIslandPresentation presentation() const { return presentation_; }
    QSizeF notchSize() const { return notchSize_; }
    // The fitting size of the expanded body, measured by the driver.
    QSizeF bodySize() const { return bodySize_; }
    bool reduceMotion() const { return reduceMotion_; }
    // The screen strip around the island is black, so it needs no outline.
    bool stripIsBlack() const { return stripIsBlack_; }
    // Each increase plays one pulse.
    int pulse() const { return pulse_; }

    void setModel(std::optional<NotchIslandModel> model);
    void setPresentation(NotchIslandPresentation presentation);
    void setNotchSize(QSizeF size);
    void setBodySize(QSizeF size);
    void setReduceMotion(bool on);
    void setStripIsBlack(bool black);
    void setPulse(int pulse);

    // Something to show and a presentation that shows it.
    bool open() const;
    // Each wing's width, estimated from the right wing's text (in graphemes), between the notch
    // height + 6 and 84 points; 0 without a model.
    double wing() const;
    // The island's size in `presentation`: the notch alone when hidden or without a model.
    QSizeF size(NotchIslandPresentation presentation) const;

    // Told of every real change.
    Observers& observers() { return observers_; }

private:
    std::optional<NotchIslandModel> model_;
    NotchIslandPresentation presentation_ = NotchIslandPresentation::hidden;
    QSizeF notchSize_{0, 0};
    QSizeF bodySize_{0, 0};
    bool reduceMotion_ = false;
    bool stripIsBlack_ = false;
    int pulse_ = 0;
    Observers observers_;
};

} // namespace kobble::scene
