/*
 * Builds the compact island as a row of three: left slot, notch gap, right slot. The model's
 * optional fields decide what each wing shows, and the two choices depend on each other, since a
 * pet changes what the right wing draws. Both wings share one accent colour and are put in slots
 * of equal fixed size, so their content cannot shift the gap.
 */
#include "scene/views/island/NotchIslandWings.hpp"

#include "scene/views/controls/CardParts.hpp"
#include "scene/views/controls/IconView.hpp"
#include "scene/views/island/NotchIslandRing.hpp"
#include "scene/views/island/PortraitView.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

namespace {

using render::FontWeight;

ViewPtr symbolIcon(const std::string& name, double fontSize, render::RGB colour) {
    return IconView::make(name, cardParts::symbolSide(fontSize), colour, FontWeight::semibold);
}

ViewPtr dot(render::RGB colour) { return symbolIcon("circle.fill", 7, colour); }

// Needs model.pet set when there is an artist, as it is dereferenced here; leftWing checks it
// before calling. For a side of 24 the picture is 20 and the ring's frame 29.
ViewPtr portrait(const NotchIslandModel& model, double side, const PetArtist* artist, QColor ring) {
    ViewPtr picture = Spacer::make();
    if (artist != nullptr)
        picture = PortraitView::make({.look = *model.pet, .pose = core::Pose::sit, .mood = model.mood, .size = side - 4},
                                     *artist);
    auto disc = Layered::make(Frame::make(picture, {.width = side, .height = side}));
    disc->behind(ShapeView::make(shapes::circle(), {.fill = QColor(255, 255, 255, 36)}));
    // The clip belongs to the inner disc alone. The ring is added to a second Layered around it,
    // as it reaches past the disc and the clip would cut it.
    disc->setClip(shapes::circle()(QSizeF(side, side)));
    if (!model.progress) return disc;
    auto ringed = Layered::make(disc);
    // With fill off the ring keeps its own side + 5 and is centred, standing out 2.5 points on
    // each side; filling would squeeze it to the disc's size. As a layer it adds nothing to the
    // portrait's measured size.
    ringed->over({.view = Frame::make(NotchIslandRing::make(*model.progress, ring), {.width = side + 5, .height = side + 5}),
                  .fill = false});
    return ringed;
}

ViewPtr leftWing(const ViewContext& context, const NotchIslandModel& model, double side, const PetArtist* artist,
                 render::RGB accent) {
    // An empty label counts as none, so the pet or the symbol still gets its turn.
    if (model.label && !model.label->empty()) {
        auto lines = Stack::vertical(-1, Align::centre, {});
        // Label lines after the second are dropped.
        const auto count = std::min<std::size_t>(model.label->size(), 2);
        for (std::size_t i = 0; i < count; ++i)
            lines->add(TextView::make((*model.label)[i], context.text(10.5, FontWeight::bold, Qt::white)));
        return lines;
    }
    if (model.pet) return portrait(model, side, artist, accent.qColor());
    if (model.symbol) return symbolIcon(*model.symbol, 14, accent);
    return nullptr;
}

ViewPtr rightWing(const ViewContext& context, const NotchIslandModel& model, render::RGB accent) {
    if (model.compact) {
        // The text is a little smaller when a detail line has to fit below it.
        const double size = model.compactDetail ? 12.5 : 13;
        auto lines = Stack::vertical(-1, Align::centre, {TextView::make(*model.compact, context.text(size, FontWeight::semibold, Qt::white))});
        if (model.compactDetail)
            lines->add(TextView::make(*model.compactDetail, context.text(9.5, FontWeight::semibold, accent.qColor())));
        return lines;
    }
    // Without a label the pet holds the left wing and carries the progress ring, so the symbol
    // moves here and the progress is not drawn a second time.
    if (model.pet) return model.symbol ? symbolIcon(*model.symbol, 14, accent) : dot(accent);
    if (model.progress)
        return Frame::make(NotchIslandRing::make(*model.progress, accent.qColor()), {.width = 15, .height = 15});
    return dot(accent);
}

// A wing's content at its ideal size, centred on the wing; wider content overflows both sides
// and the island's outline cuts it.
class WingSlot : public View {
public:
    // The slot reports the given size whatever the proposal or its content, which is what keeps
    // both wings equally wide.
    WingSlot(ViewPtr content, QSizeF size) : size_(size) { addSubview(std::move(content)); }
    QSizeF sizeThatFits(const Proposal&) const override { return size_; }

protected:
    void arrange(QSizeF size) override {
        for (const auto& child : subviews()) {
            const QSizeF ideal = child->sizeThatFits({});
            // Content larger than the slot gets a negative origin: 50 wide in a slot of 38 starts
            // at -6 and overflows by 6 on each side.
            child->place({(size.width() - ideal.width()) / 2, (size.height() - ideal.height()) / 2, ideal.width(),
                          ideal.height()});
        }
    }

private:
    QSizeF size_;
};

} // namespace

render::RGB NotchIslandWings::accent(const ViewContext& context, const NotchIslandModel& model) {
    return model.accent ? render::RGB::fromHex(*model.accent) : context.theme.resolve(render::Theme::primary);
}

NotchIslandWings::NotchIslandWings(const ViewContext& context, const NotchIslandModel& model, Geometry geometry,
                                   const PetArtist* artist) {
    const render::RGB colour = accent(context, model);
    const QSizeF slot(geometry.wing, geometry.height);
    // Taking 8 off the height leaves room for the ring around a portrait: at a height of 32 the
    // disc is 24 and the ring 29.
    left_ = std::make_shared<WingSlot>(leftWing(context, model, geometry.height - 8, artist, colour), slot);
    right_ = std::make_shared<WingSlot>(rightWing(context, model, colour), slot);
    // An empty spacer holds the notch's width open between the wings.
    auto gap = Frame::make(Spacer::make(), {.width = geometry.notchWidth, .height = geometry.height});
    addSubview(Stack::horizontal(0, Align::centre, {left_, gap, right_}));
}

} // namespace kobble::scene
