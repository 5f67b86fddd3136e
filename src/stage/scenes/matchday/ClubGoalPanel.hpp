#pragma once

#include "stage/scenes/matchday/ClubMotif.hpp"

#include <QColor>
#include <memory>
#include <string>
#include <vector>

namespace kobble::scene {
class LabelNode;
class Node;
struct ViewContext;
} // namespace kobble::scene

namespace kobble::stage {

struct SportsMoment;
struct TeamLook;

// A club's goal panel: the word in big letters over the team's colours, the scorer and the
// score on the band below. Its own space: centred on the origin, 380 × 112 points, y up.
struct ClubGoalPanel {
    static constexpr double halfWidth = 190;
    static constexpr double halfHeight = 56;
    static constexpr double letterGap = 46;

    std::shared_ptr<scene::Node> root;       // named "clubGoal"
    std::shared_ptr<scene::Node> motifLayer; // the motif's shapes, cut at the panel's edge
    std::vector<std::shared_ptr<scene::LabelNode>> letters; // hidden until revealed

    // The letters invisible and tiny at first; the motif brings them in.
    static ClubGoalPanel make(ClubMotif motif, const TeamLook& team, const SportsMoment& moment,
                              const scene::ViewContext& context);

    // "PLAYER 9 67'  ·  HOM 2–1 AWY": the scorer upper-cased with the minute, then the score.
    static std::string bandText(const SportsMoment& moment);
    static QColor letterColour(ClubMotif motif, const QColor& primary, const QColor& secondary);
    static QColor bandInk(const QColor& secondary);

    // Letter `i` pops in `after` seconds from now; nothing for an index past the word.
    void reveal(std::size_t i, double after) const;
    void revealAll(double from, double step) const;
    // Every letter shown at once, for Reduce Motion and still pictures.
    void showLetters() const;
};

} // namespace kobble::stage
