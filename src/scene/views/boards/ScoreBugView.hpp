#pragma once

#include "scene/views/boards/ScoreBug.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <optional>
#include <string>

namespace kobble::scene {

// A broadcast score bar: both teams with their colour chips, the score in a white box, and side
// panels for the minute, a pulsing event text and a note. It slides in from the left when made
// (whatever the reduce-motion setting: the bar is the show) and its event panel pulses six times.
class ScoreBugView : public View {
public:
    static constexpr std::string_view navy = "#151827";
    static constexpr std::string_view slate = "#2A3045";

    using Score = ScoreBug;

    ScoreBugView(const ViewContext& context, Score score);
    static std::shared_ptr<ScoreBugView> make(const ViewContext& context, Score score) {
        return std::make_shared<ScoreBugView>(context, std::move(score));
    }

    // "2–1": plain decimal integers around an en dash; a negative score keeps its hyphen-minus.
    static std::string scoreText(int home, int away);

    // The bar's segments left to right: main, then minute, flash and note as present.
    const std::vector<ViewPtr>& segments() const { return segments_; }
    // The event panel, while one is shown.
    const ViewPtr& flashPanel() const { return flash_; }
    // Where the bar is now in its entrance (0 offset and opaque once in place).
    const Transformed& entrance() const { return *entrance_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    std::vector<ViewPtr> segments_;
    ViewPtr flash_;
    std::shared_ptr<Transformed> entrance_;
};

} // namespace kobble::scene
