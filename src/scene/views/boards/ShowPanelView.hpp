#pragma once

#include "scene/views/boards/ShowPanelModel.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <memory>

namespace kobble::scene {

// The card beside a show: its title, what is happening, the audience's choice, the scores, how far
// the show has got, and a button to stop it. Always in the light look. Rebuilt on every change of
// the model.
class ShowPanelView : public View {
public:
    static constexpr double width = 330;
    static constexpr double inset = 11;

    ShowPanelView(const ViewContext& context, std::shared_ptr<ShowPanelModel> model);
    ~ShowPanelView() override;
    static std::shared_ptr<ShowPanelView> make(const ViewContext& context, std::shared_ptr<ShowPanelModel> model) {
        return std::make_shared<ShowPanelView>(context, std::move(model));
    }

    // An option's look: green once known right, pale red for a wrong pick, amber for a pick
    // waiting for the reveal, else neutral.
    static QColor fill(const ShowPanelModel& model, const ShowPanelOption& option);
    static QColor stroke(const ShowPanelModel& model, const ShowPanelOption& option);
    static std::string accessibilityLabel(const ShowPanelModel& model, const ShowPanelOption& option);
    // What a screen reader says for the stop button.
    static std::string stopLabel();
    // Options take presses only while nothing is picked or revealed and the show listens.
    static bool optionsOpen(const ShowPanelModel& model);

    // The option buttons in list order, and the stop button (null without `onStop`).
    const std::vector<ViewPtr>& optionButtons() const { return options_; }
    const ViewPtr& stopButton() const { return stop_; }
    // The accent part of the progress bar, in points.
    double progressWidth() const;

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    void rebuild();

    ViewContext context_;
    std::shared_ptr<ShowPanelModel> model_;
    int observer_;
    std::vector<ViewPtr> options_;
    ViewPtr stop_;
};

} // namespace kobble::scene
