#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <QPainterPath>
#include <string>
#include <vector>

namespace kobble::scene {

// A team's scoring moment: the team's code in a badge, the scoring word large, the scoreline in a
// white pill, on a plane of the team's first colour striped with its second.
class TeamGoalBoardView : public View {
public:
    struct Goal {
        std::string word;
        std::string tla;
        std::string scoreline;
        std::string primary;   // "#RRGGBB"
        std::string secondary; // "#RRGGBB"
    };

    TeamGoalBoardView(const ViewContext& context, Goal goal);
    static std::shared_ptr<TeamGoalBoardView> make(const ViewContext& context, Goal goal) {
        return std::make_shared<TeamGoalBoardView>(context, std::move(goal));
    }

    // Where each band starts along the bottom edge of a `size` background: every 44 points from
    // −height until past width + height.
    static std::vector<double> bandStarts(QSizeF size);
    // The bands, 14 points wide and leaning at 45°, as one path.
    static QPainterPath stripes(QSizeF size);

    // "word tla. scoreline", spoken as one element.
    std::string accessibilityLabel() const;

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    Goal goal_;
};

} // namespace kobble::scene
