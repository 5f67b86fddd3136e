#pragma once

#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/CardsFixture.hpp"
#include "stage/reactions/StageReactionsLive.hpp"

#include <string>
#include <vector>

namespace kobble::stage::test {

// The world and its card with the alert reactions installed; pet 1 stands idle at x 600 on the floor.
struct ReactionsFixture : CardsFixture {
    StageReactionsLive reactions{parts(), cards};

    ReactionsFixture() {
        stageHooks.install(reactions);
        place(1, "floor-1", 600);
    }
    PetActor& pet() { return *stage.actor(samplePet(1).id); }
    static AlertLook look(AlertReaction reaction, std::optional<std::string> sign = std::nullopt) {
        return {reaction, std::move(sign), "#3E63DD", std::nullopt};
    }
    // Runs the display's actions for `seconds`, in frames, with the clock keeping up.
    void play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            clock.advance(frame);
            stage.scene(1)->advanceActions(frame);
        }
    }
    std::vector<std::shared_ptr<scene::Node>> held() const {
        std::vector<std::shared_ptr<scene::Node>> found;
        for (const auto& child : stage.actor(samplePet(1).id)->sprite->children())
            if (child->name() == "heldProp") found.push_back(child);
        return found;
    }
    // Labels and other effects shown over the pets right now.
    std::size_t effects() const { return stage.scene(1)->effects().children().size(); }
    static constexpr double frame = 1.0 / 30;
};

} // namespace kobble::stage::test
