#include "scene/fixtures/StagePicture.hpp"
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/prompts/ChoiceCardView.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// The surprise cards as the user meets them, a fight's short title and a loan report's long one,
// in the light and the dark theme over a desktop picture; kept to look at.
TEST(ChoiceCardPictures, FightAndLoanCardsInLightAndDark) {
    struct Card {
        std::string title;
        std::vector<ChoiceCardView::Choice> choices;
    };
    const Card cards[] = {
        {"Miso vs Pip", {{"pullApart", "Pull apart"}, {"cheer", "Cheer them on"}}},
        {"Miso says Pip still has the scarf. It's been 2 days.", {{"giveBack", "Ask for it back"}, {"keep", "Let it go"}}},
    };
    for (const auto appearance : {render::Appearance::light, render::Appearance::dark}) {
        auto scene = Scene::make(QSizeF(460, 220));
        double top = 210;
        for (const Card& card : cards) {
            auto host = ViewHost::make(ChoiceCardView::make(test::viewContext(appearance), card.title, card.choices,
                                                            [](const std::string&) {}));
            const QSizeF size = host->layout();
            EXPECT_LT(size.width(), 450) << card.title;
            host->setTopLeft({10, top});
            top -= size.height() + 14;
            scene->addChild(host);
        }
        const bool dark = appearance == render::Appearance::dark;
        const QImage overlay = test::saveOverBackdrop(*scene, dark ? Backdrop::night : Backdrop::meadow,
                                                      dark ? "choice_cards_dark.png" : "choice_cards_light.png");
        // Both cards are drawn: the top one's middle and the lower one's are covered.
        EXPECT_GT(overlay.pixelColor(60, 40).alpha(), 200);
        EXPECT_GT(overlay.pixelColor(60, 140).alpha(), 200);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
