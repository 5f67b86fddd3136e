/*
 * Draws a circle without an outline by giving the ellipse factory its bounding box, which starts
 * one radius left of and below the centre.
 */
#include "stage/shows/stories/StoryShapes.hpp"

#include "scene/graph/Colour.hpp"

namespace kobble::stage::stories::shapes {

std::shared_ptr<scene::ShapeNode> filledDisc(QPointF centre, double radius, std::string_view fill) {
    return scene::ShapeNode::ellipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius},
                                     {.fill = scene::hexColour(fill)});
}

} // namespace kobble::stage::stories::shapes
