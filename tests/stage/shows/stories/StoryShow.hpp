#pragma once

#include "scene/graph/LabelNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <set>
#include <string>
#include <vector>

namespace kobble::stage::test {

// The words of every label drawn in a node's tree.
inline void collectLabels(const scene::Node& node, std::vector<std::string>& out) {
    if (const auto* label = dynamic_cast<const scene::LabelNode*>(&node)) out.push_back(label->text());
    for (const auto& child : node.children()) collectLabels(*child, out);
}

// The games' fixture, noting every caption and body the panel shows while a story plays.
struct StoryShow : GameShow {
    std::vector<std::string> captions;
    std::vector<std::string> bodies;
    std::set<std::string> overEffects; // the words ever shown over the pets
    double sceneTime = 0;

    using GameShow::GameShow;

    bool play(const brain::ShowPlan& plan) {
        if (!shows.playShow(plan, false, 1)) return false;
        // The panel may change as the show ends, when the run is gone: the model itself is kept.
        run().model->observers().add([this, panel = std::weak_ptr(run().model)] {
            const auto shown = panel.lock();
            if (!shown) return;
            const auto& model = *shown;
            if (model.caption() && (captions.empty() || captions.back() != *model.caption())) captions.push_back(*model.caption());
            if (model.body() && (bodies.empty() || bodies.back() != *model.body())) bodies.push_back(*model.body());
        });
        return true;
    }
    // Steps the clock, noting the words over the pets at each step.
    void watchToEnd() {
        while (shows.isPlayingShow()) {
            std::vector<std::string> words;
            collectLabels(stage.scene(1)->effects(), words);
            overEffects.insert(words.begin(), words.end());
            clock.advance(0.1);
        }
    }
    // As `playUntil`, with the scene's own actions (fades, flights, bubbles) keeping time, as the
    // desktop's frames would drive them.
    bool playScene(const std::function<bool()>& done, double limit = 600) {
        const auto scene = stage.scene(1);
        scene->advance(sceneTime);
        for (double t = 0; t < limit && shows.isPlayingShow(); t += 0.05) {
            if (done()) return true;
            clock.advance(0.05);
            scene->advance(sceneTime += 0.05);
        }
        return shows.isPlayingShow() && done();
    }
    PetActor& actor(int n) { return *stage.actor(pet(n)); }
    bool captioned(const std::string& caption) const { return std::ranges::find(captions, caption) != captions.end(); }
};

} // namespace kobble::stage::test
