/*
 * Assembles the whole card in the constructor from small helper functions, one for each kind of
 * part. The content is moved into the view first and the parts are then built from that stored
 * copy. No model is observed and nothing is rebuilt, so showing other content takes a new view.
 * Presses go from a button straight to the callback, with the item that the button was built from.
 */
#include "scene/views/menus/VisitorHoverView.hpp"

#include "render/theme/Theme.hpp"
#include "scene/views/controls/CardParts.hpp"
#include "scene/views/controls/IconView.hpp"
#include "scene/views/kit/Animation.hpp"
#include "scene/views/kit/Frame.hpp"
#include "scene/views/kit/Layered.hpp"
#include "scene/views/kit/Padding.hpp"
#include "scene/views/kit/ShadowView.hpp"
#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/kit/Stack.hpp"
#include "scene/views/kit/TextView.hpp"

namespace kobble::scene {

namespace {

using render::FontWeight;
using render::Theme;

constexpr double visitorCardRadius = 18;
constexpr double visitorBadgeSide = 28;
constexpr double visitorSymbolFont = 11;

// Facts and buttons share this helper, so their symbols come out at one size and differ only in
// tone.
ViewPtr visitorSymbol(const ViewContext& context, const std::string& name, const render::ThemeColor& tone) {
    return IconView::make(name, cardParts::symbolSide(visitorSymbolFont), context.theme.resolve(tone),
                          FontWeight::semibold);
}

// The letter's frame sets the badge's size of 28 by 28; the disc behind it and the ring over it
// take that size. The ring is added last and so lies on top of the fill's edge.
ViewPtr visitorBadge(const ViewContext& context, const VisitorHoverView::Badge& look) {
    auto letter = TextView::make(look.letter, context.text(14, FontWeight::bold, modelColour(look.ink)));
    auto disc = Layered::make(
        Frame::make(std::move(letter), {.width = visitorBadgeSide, .height = visitorBadgeSide}));
    disc->behind(ShapeView::make(shapes::circle(), {.fill = modelColour(look.fill)}));
    disc->over(ShapeView::make(shapes::circle(), {.stroke = context.colour(Theme::ink), .lineWidth = 1.5}));
    return disc;
}

// Every symbol gets a column 14 wide, so the texts of all facts start at the same place however
// wide their symbols are. Aligning to the start keeps the symbol by the first line when a text
// wraps.
ViewPtr visitorFact(const ViewContext& context, const VisitorHoverView::Fact& fact) {
    return Stack::horizontal(
        7, Align::start,
        {Frame::make(visitorSymbol(context, fact.symbol, Theme::inkSecondary), {.width = 14}),
         TextView::make(fact.text, context.text(13, FontWeight::regular, context.colour(Theme::ink)))});
}

ViewPtr visitorButton(const ViewContext& context, const PetMenuItem& item) {
    const auto& tone = item.tone == PetMenuItem::Tone::quiet ? Theme::inkSecondary : Theme::ink;
    auto title = context.text(12.5, FontWeight::semibold, context.colour(tone));
    title.maxLines = 1;
    // A long title shrinks rather than wraps, down to 0.8 of its size: from 12.5 to 10.
    title.minimumScale = 0.8;
    auto label = Stack::horizontal(
        5, Align::centre, {visitorSymbol(context, item.symbol, tone), TextView::make(item.title, title)});
    // Each button asks to fill the width, so the buttons spread over the row instead of staying as
    // wide as their titles.
    auto body = Layered::make(
        Frame::make(Padding::make(label, Insets::sides(10, 0)), {.minHeight = 28, .fillWidth = true}));
    body->behind(ShapeView::make(shapes::capsule(), {.fill = context.colour(Theme::menuIcon),
                                                     .stroke = context.colour(Theme::warmLine),
                                                     .lineWidth = 1.5}));
    return body;
}

} // namespace

// The parameter is moved from in the initialiser, so the body must read the stored content and not
// the argument.
VisitorHoverView::VisitorHoverView(const ViewContext& context, Content content, bool animated,
                                   std::function<void(const PetMenuItem&)> onChoose)
    : content_(std::move(content)) {
    auto nameStyle = context.text(15, FontWeight::semibold, context.colour(Theme::ink));
    nameStyle.maxLines = 1;
    auto originStyle = context.text(12, FontWeight::regular, context.colour(Theme::inkSecondary));
    originStyle.maxLines = 2;
    name_ = TextView::make(content_.name, nameStyle);
    origin_ = TextView::make(content_.origin, originStyle);
    auto header = Stack::horizontal(9, Align::centre,
                                    {visitorBadge(context, content_.badge),
                                     Stack::vertical(1, Align::start, {name_, origin_}), Spacer::make()});
    auto rule =
        Frame::make(ShapeView::make(shapes::roundedRect(0), {.fill = context.colour(Theme::menuLine)}),
                    {.height = 1.5, .fillWidth = true});
    auto facts = Stack::vertical(4, Align::start, {});
    for (const Fact& fact : content_.facts)
        facts->add(visitorFact(context, fact));
    auto column = Stack::vertical(8, Align::start, {header, rule, facts});
    // Without actions no row is added at all; an empty one would still take the column's gap of 8
    // below the facts.
    if (!content_.actions.empty()) {
        auto row = Stack::horizontal(6, Align::centre, {});
        for (const PetMenuItem& item : content_.actions) {
            auto view = visitorButton(context, item);
            // The callback and the item are captured by copy, so the button does not rely on the
            // constructor's arguments. An empty callback makes the press do nothing.
            view->setOnPress([onChoose, item] {
                if (onChoose) onChoose(item);
            });
            // Ids need to be unique among the actions: for a repeated id the map keeps the first
            // button, while the row shows both.
            buttons_.emplace(item.id(), view);
            row->add(view);
        }
        column->add(row);
    }

    // The fixed width of 252 less the padding of 12 on each side leaves 228 for the text and
    // buttons.
    auto card = Layered::make(
        Frame::make(Padding::make(column, Insets::all(12)), {.width = width, .horizontal = Align::start}));
    card->behind(
        ShapeView::make(shapes::roundedRect(visitorCardRadius), {.fill = context.colour(Theme::menuFill)}));
    // Added after the fill so that it lies behind it; the other way round the shadow would be
    // drawn over the card's surface.
    card->behind(ShadowView::make(shapes::roundedRect(visitorCardRadius), QColor(36, 31, 43, 46), 3, {0, 1}));
    card->over(ShapeView::make(shapes::roundedRect(visitorCardRadius),
                               {.stroke = context.colour(Theme::menuBorder), .lineWidth = 2}));
    appearance_ = Transformed::make(card);
    addSubview(appearance_);
    if (animated) {
        // The card is made transparent before the action starts, so it cannot appear at full
        // strength first. Without animation the alpha is left alone.
        appearance_->setAlpha(0);
        // A raw pointer is enough, as the action runs on the node it points to; a shared one could
        // make that node keep itself alive.
        Transformed* target = appearance_.get();
        appearance_->run(Animation::easeOut(0.12).action(0, 1, [target](double t) { target->setAlpha(t); }));
    }
}

} // namespace kobble::scene
