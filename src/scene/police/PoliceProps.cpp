/*
 * Builds the police props from PoliceArt pieces and runs the light bar's flashing. lightBar()
 * names two of the bar's shapes, and setLamps() later finds them by those names, so no pointers to
 * the lamps are kept. The flashing is a repeating action on the bar under flashKey, which is how
 * starting and stopping find it. sign() adds its text as labels over the built post.
 */
#include "scene/police/PoliceProps.hpp"

#include "core/text/Graphemes.hpp"
#include "render/props/PoliceArt.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/props/PropNodes.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

namespace kobble::scene {

using render::PoliceArt;

namespace {

void setLamps(Node& bar, double a, double b) {
    for (const auto& [name, alpha] : {std::pair{PoliceProps::lampA, a}, std::pair{PoliceProps::lampB, b}}) {
        // A lamp is a drawn shape; anything else of that name is left alone.
        if (auto lamp = std::dynamic_pointer_cast<ShapeNode>(bar.childNamed(name))) lamp->setAlpha(alpha);
    }
}

// The sign's lines: one, or all words but the last, then the last.
std::vector<std::string> signLines(const std::string& text) {
    // "Time out now" gives "Time out" and "now". A single word or blank text comes back unchanged,
    // while longer text has its runs of spaces reduced to one.
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() < 2) return {text};
    std::string first = parts.front();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) first += " " + parts[i];
    return {first, parts.back()};
}

} // namespace

std::shared_ptr<Node> PoliceProps::lightBar(double width) {
    auto bar = PropNodes::node(PoliceArt::lightBarPieces(), width / 100);
    std::vector<Node*> shapes;
    for (const auto& child : bar->children())
        if (dynamic_cast<ShapeNode*>(child.get()) != nullptr) shapes.push_back(child.get());
    // Relies on the order of the pieces: the second and third shapes are the lamps. With fewer
    // than three shapes none is named here.
    if (shapes.size() >= 3) {
        shapes[1]->setName(std::string(lampA));
        shapes[2]->setName(std::string(lampB));
    }
    // Must follow the naming, since the lamps are looked up by name.
    setLamps(*bar, restingAlpha, restingAlpha);
    return bar;
}

void PoliceProps::startFlashing(Node& bar, bool reduceMotion) {
    // Comes before the reduce-motion branch, or a running cycle would go on changing the lamps
    // after they were set to rest.
    bar.removeAction(flashKey);
    if (reduceMotion) {
        setLamps(bar, restingAlpha, restingAlpha);
        return;
    }
    // Each step works on the node the action runs on, so the cycle holds no reference to the bar.
    const Action cycle = Action::sequence({
        Action::perform([](Node& n) { setLamps(n, brightAlpha, dimAlpha); }),
        Action::wait(PoliceArt::lightBarSwap),
        Action::perform([](Node& n) { setLamps(n, dimAlpha, brightAlpha); }),
        Action::wait(PoliceArt::lightBarSwap),
    });
    bar.run(Action::repeatForever(cycle), std::string(flashKey));
}

void PoliceProps::stopFlashing(Node& bar) {
    bar.removeAction(flashKey);
    setLamps(bar, restingAlpha, restingAlpha);
}

std::shared_ptr<Node> PoliceProps::stool(double size) { return PropNodes::node(PoliceArt::stoolPieces(), size / 100); }

double PoliceProps::seatHeight(double stoolSize) { return PoliceArt::stoolSeatTop / 100 * stoolSize; }

std::shared_ptr<Node> PoliceProps::sign(double size, const std::string& text) {
    const double unit = size / 100;
    auto sign = PropNodes::node(PoliceArt::signPieces(), unit);
    const auto lines = signLines(text);
    const bool long_ = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return core::graphemeCount(l) > 6; });
    // One line of more than 6 graphemes shrinks both. At size 100 the text is 17 points, or 13.6
    // when long; at size 40 it would be 6.8 and is held at 7.
    const double fontSize = std::max(17 * unit * (long_ ? 0.8 : 1.0), 7.0);
    // Two lines sit 9 units above and below the single line's height. signLines() returns one or
    // two lines, so `heights` has an entry for each.
    const std::vector<double> heights = lines.size() == 1 ? std::vector<double>{74} : std::vector<double>{83, 65};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto label = LabelNode::make(lines[i], {.size = fontSize,
                                                .bold = true,
                                                .color = hexColour(PoliceArt::signInk),
                                                .centredVertically = true});
        label->setPosition({0, heights[i] * unit});
        label->setZPosition(1);
        sign->addChild(label);
    }
    return sign;
}

} // namespace kobble::scene
