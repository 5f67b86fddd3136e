#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Transformed.hpp"

#include <optional>
#include <string>

namespace kobble::scene {

// A lower-third caption: a coloured title tab, then an optional white name and an optional dark
// detail, in a navy frame. It slides in from the left unless motion is reduced.
class NameStripView : public View {
public:
    NameStripView(const ViewContext& context, std::string title, std::optional<std::string> name,
                  std::optional<std::string> detail, std::string_view colour);
    static std::shared_ptr<NameStripView> make(const ViewContext& context, std::string title,
                                               std::optional<std::string> name, std::optional<std::string> detail,
                                               std::string_view colour) {
        return std::make_shared<NameStripView>(context, std::move(title), std::move(name), std::move(detail), colour);
    }

    // The title's ink on a tab of `colour`: navy on a light tab (luminance above 0.6), else white.
    static QColor ink(std::string_view colour);

    const std::vector<ViewPtr>& segments() const { return segments_; }
    const Transformed& entrance() const { return *entrance_; }

    QSizeF sizeThatFits(const Proposal&) const override { return subviews().front()->sizeThatFits({}); }

private:
    std::vector<ViewPtr> segments_;
    std::shared_ptr<Transformed> entrance_;
};

} // namespace kobble::scene
