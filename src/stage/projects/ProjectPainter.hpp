#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/projects/ProjectEffects.hpp"

#include <QPointF>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace kobble::stage {

struct ProjectRun;

// The Ferris wheel's rim radius, in pet sizes.
inline constexpr double wheelRadius = 0.56;

// Draws into one node in units of the pet size: flat shapes in fixed colours outlined in ink.
class ProjectPainter {
public:
    ProjectPainter(scene::Node& node, double size) : node_(node), s_(size) {}

    std::shared_ptr<scene::ShapeNode> shape(QPainterPath path, std::string_view colour, std::string_view name = {});
    std::shared_ptr<scene::ShapeNode> poly(std::initializer_list<QPointF> points, std::string_view colour,
                                           std::string_view name = {});
    std::shared_ptr<scene::ShapeNode> rect(double x, double y, double w, double h, std::string_view colour,
                                           std::string_view name = {});
    std::shared_ptr<scene::ShapeNode> oval(double x, double y, double w, double h, std::string_view colour,
                                           std::string_view name = {});
    std::shared_ptr<scene::ShapeNode> line(QPointF from, QPointF to);
    // A named empty group at `at` (pet sizes), drawn into by a painter of its own.
    ProjectPainter group(std::string_view name, QPointF at = {});
    void flag(QPointF at, std::string_view colour, double height);
    double size() const { return s_; }

private:
    scene::Node& node_;
    double s_;
};

// Redraws the project for its step from scratch; a pop at each step unless motion is reduced.
void drawProject(const ProjectRun& run, double size, bool reduceMotion);
// Starts the endless little animations of a finished project, which hold `effects`.
void comeAlive(const ProjectRun& run, double size, bool reduceMotion, const std::shared_ptr<ProjectEffects>& effects);

} // namespace kobble::stage
