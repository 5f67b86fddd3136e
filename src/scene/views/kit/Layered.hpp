#pragma once

#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

// A child with views behind and over it. The child alone decides the size; a layer either fills
// the child's frame (backgrounds, borders) or takes its ideal size at an alignment (a badge).
class Layered : public View {
public:
    struct Layer {
        ViewPtr view;
        bool fill = true;
        Align horizontal = Align::centre;
        Align vertical = Align::centre;
    };

    explicit Layered(ViewPtr content);
    static std::shared_ptr<Layered> make(ViewPtr content) { return std::make_shared<Layered>(std::move(content)); }

    // Adds a layer behind all others, or over all others.
    Layered& behind(Layer layer);
    Layered& over(Layer layer);
    Layered& behind(ViewPtr view) { return behind(Layer{std::move(view)}); }
    Layered& over(ViewPtr view) { return over(Layer{std::move(view)}); }

    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis axis) const override { return content_->flexible(axis); }

protected:
    void arrange(QSizeF size) override;

private:
    void rebuild();

    ViewPtr content_;
    std::vector<Layer> behind_;
    std::vector<Layer> over_;
    std::vector<Layer> order_; // back to front, the content included
};

} // namespace kobble::scene
