/*
 * Builds the goal panel and brings in its letters. make() gives the root two children: a group
 * clipped to the rounded edge, which holds the fills, the motif layer and the texts, and an
 * outline outside that clip. The letters start transparent, so after make() one of reveal,
 * revealAll or showLetters has to be called for the word to be seen. These three are const because
 * they change the shared nodes and not the panel's own fields.
 */
#include "stage/scenes/matchday/ClubGoalPanel.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "stage/moments/SportsMoment.hpp"

#include <QPainterPath>

namespace kobble::stage {
namespace {

constexpr double kCorner = 18;
constexpr double kBandHeight = 20.16;
constexpr double kLetterY = 8;
constexpr double kLetterSize = 50;
constexpr double kBandTextSize = 15;
constexpr std::string_view kNight = "#0B1B3F";     // the blue moon's sky
constexpr std::string_view kMoonLetters = "#BFE3FF";
constexpr std::size_t kMostLetters = 32; // past nine the panel cuts them off anyway

QRectF panelRect() {
    return {-ClubGoalPanel::halfWidth, -ClubGoalPanel::halfHeight, 2 * ClubGoalPanel::halfWidth,
            2 * ClubGoalPanel::halfHeight};
}

} // namespace

std::string ClubGoalPanel::bandText(const SportsMoment& moment) {
    std::string text;
    // The minute is shown only beside a player; without one the band is the bare scoreline.
    if (moment.player) {
        text = core::upperCase(*moment.player, "");
        if (moment.minute) text += " " + *moment.minute;
        text += "  \u00B7  ";
    }
    return text + moment.scoreline;
}

QColor ClubGoalPanel::letterColour(ClubMotif motif, const QColor& primary, const QColor& secondary) {
    if (motif == ClubMotif::blueMoon) return scene::hexColour(kMoonLetters);
    // White goes with a light second colour or a dark first one. Luminances of 0.7 and 0.3 for
    // primary and secondary give ink; 0.7 and 0.6 give white.
    if (clubLuminance(secondary) > 0.5 || clubLuminance(primary) < 0.35) return Qt::white;
    return scene::hexColour(clubInk);
}

QColor ClubGoalPanel::bandInk(const QColor& secondary) {
    return clubLuminance(secondary) > 0.6 ? scene::hexColour(clubInk) : QColor(Qt::white);
}

ClubGoalPanel ClubGoalPanel::make(ClubMotif motif, const TeamLook& team, const SportsMoment& moment,
                                  const scene::ViewContext& context) {
    const QColor primary = scene::hexColour(team.primary), secondary = scene::hexColour(team.secondary);
    ClubGoalPanel panel;
    panel.root = scene::Node::make();
    panel.root->setName("clubGoal");
    panel.root->setZPosition(400);
    auto clip = scene::Node::make();
    QPainterPath edge;
    edge.addRoundedRect(panelRect(), kCorner, kCorner);
    clip->setClip(edge);
    panel.root->addChild(clip);
    // Added to the root and not to the clip, which would cut away the outer half of the line.
    panel.root->addChild(scene::ShapeNode::rect(panelRect(), kCorner,
                                                {.stroke = scene::hexColour(clubInk), .lineWidth = 3}));
    clip->addChild(scene::ShapeNode::rect(panelRect(), kCorner,
                                          {.fill = motif == ClubMotif::blueMoon ? scene::hexColour(kNight) : primary}));
    // Drawn with square corners along the bottom, from y -56 to -35.84; the clip rounds the two at
    // the panel's edge.
    clip->addChild(scene::ShapeNode::rect(QRectF(-halfWidth, -halfHeight, 2 * halfWidth, kBandHeight), 0,
                                          {.fill = secondary}));
    // Left empty for the motif. It sits over the fills and, at the default z, under the letters at
    // 5 and the band's text at 6.
    panel.motifLayer = scene::Node::make();
    clip->addChild(panel.motifLayer);
    // Held: the letters are views of it.
    const std::string goal = content::L("GOAL");
    const auto word = core::splitGraphemes(goal, kMostLetters).characters;
    const QColor letterInk = letterColour(motif, primary, secondary);
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto letter = scene::LabelNode::make(std::string(word[i]),
                                             {.size = kLetterSize, .color = letterInk, .centredVertically = true,
                                              .face = context.theme.font(kLetterSize, render::FontWeight::bold)});
        // Centres the word on x 0. Four letters land at -69, -23, 23 and 69. The subtraction from
        // size() cannot wrap here, as the loop body runs only for a word with letters.
        letter->setPosition({(static_cast<double>(i) - static_cast<double>(word.size() - 1) / 2) * letterGap, kLetterY});
        letter->setZPosition(5);
        letter->setScale(0.01);
        letter->setAlpha(0);
        clip->addChild(letter);
        panel.letters.push_back(letter);
    }
    auto band = scene::LabelNode::make(bandText(moment),
                                       {.size = kBandTextSize, .color = bandInk(secondary), .centredVertically = true,
                                        .face = context.theme.font(kBandTextSize, render::FontWeight::semibold)});
    band->setPosition({0, -halfHeight + kBandHeight / 2});
    band->setZPosition(6);
    clip->addChild(band);
    return panel;
}

void ClubGoalPanel::reveal(std::size_t i, double after) const {
    if (i >= letters.size()) return;
    using scene::Action;
    // After the wait the letter fades in within 0.08 s while it grows past full size and settles,
    // 0.24 s in all.
    letters[i]->run(Action::sequence(
        {Action::wait(after),
         Action::group({Action::fadeIn(0.08), Action::sequence({Action::scaleTo(1.25, 0.14), Action::scaleTo(1, 0.1)})})}));
}

void ClubGoalPanel::revealAll(double from, double step) const {
    // Each letter gets its own delay from now: with `from` 0.5 and `step` 0.1, four letters start
    // at 0.5, 0.6, 0.7 and 0.8 s.
    for (std::size_t i = 0; i < letters.size(); ++i) reveal(i, from + static_cast<double>(i) * step);
}

void ClubGoalPanel::showLetters() const {
    for (const auto& letter : letters) {
        // Set directly, without actions, so the word is complete even if no time passes in the
        // scene.
        letter->setScale(1);
        letter->setAlpha(1);
    }
}

} // namespace kobble::stage
