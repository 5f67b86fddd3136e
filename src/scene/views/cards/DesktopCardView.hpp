#pragma once

#include "scene/views/cards/DesktopCardModel.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::scene {

// The helper card a pet brings onto the desktop: the standard card, or the paper sheet between two
// rolls when the model asks for it. It never closes itself: it reports action presses (and the
// end of a countdown as "done") through `onAction` and the close button through `onClose`.
class DesktopCardView : public View {
public:
    using OnAction = std::function<void(const std::string&)>;
    using OnClose = std::function<void()>;

    DesktopCardView(ViewContext context, DesktopCardModel model, OnAction onAction, OnClose onClose);
    static std::shared_ptr<DesktopCardView> make(ViewContext context, DesktopCardModel model, OnAction onAction,
                                                 OnClose onClose) {
        return std::make_shared<DesktopCardView>(context, std::move(model), std::move(onAction), std::move(onClose));
    }

    const DesktopCardModel& model() const { return model_; }
    // The same card with its paper unrolled, its state fresh.
    std::shared_ptr<DesktopCardView> unrolled() const;
    // Unrolls this card's paper where it stands, springing down to full height (at once with
    // reduce motion on).
    void unroll();

    // Seconds left of a running countdown; none while none runs.
    std::optional<int> remaining() const { return remaining_; }
    bool pulsing() const { return pulsing_; }

    // What pressing an action's button does: "start" on a card with a countdown starts it (the
    // paper form, which shows no countdown, reports it instead); any other id is reported.
    void pressAction(const std::string& id);
    void pressClose();

    QSizeF sizeThatFits(const Proposal& proposal) const override;

    static constexpr int width = 320;
    static constexpr int compactWidth = 260;
    // Room at the leading edge for the coloured strip of a styled or call card.
    static constexpr int stripRoom = 5;

private:
    void rebuild();
    ViewPtr standard();
    ViewPtr paper();
    void startPulse();
    // Applies the wiggle and pulse values to the badge and tile now shown.
    void showPulse();
    void startCountdown(int seconds);
    void finishCountdown();

    ViewContext context_;
    DesktopCardModel model_;
    OnAction onAction_;
    OnClose onClose_;
    std::optional<int> remaining_;
    bool pulsing_ = false;
    ViewPtr content_;
    double badgeTurn_ = -12; // degrees
    double tileScale_ = 1;
    std::shared_ptr<class Transformed> badge_;
    std::shared_ptr<class Transformed> tile_;
    std::shared_ptr<class Transformed> paper_;
};

} // namespace kobble::scene
