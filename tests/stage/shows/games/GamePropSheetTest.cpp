#include "scene/graph/Scene.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/shows/games/ChessProps.hpp"
#include "stage/shows/games/DominoProps.hpp"
#include "stage/shows/games/GameShow.hpp"
#include "stage/shows/games/PartyProps.hpp"
#include "stage/shows/games/PlayingCard.hpp"
#include "stage/shows/games/QuizProps.hpp"
#include "stage/shows/games/RaceProps.hpp"
#include "stage/shows/games/SurveyBoard.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double pet = 64;

// What a prop and its children draw, in the prop's parent's points.
QRectF drawn(const scene::Node& node) {
    QRectF box = node.contentBounds();
    for (const auto& child : node.children()) box = box.united(drawn(*child));
    return node.localTransform().mapRect(box);
}

// Every prop of the games on one sheet, a row per game, over a light and a dark desktop: each
// must stand out from both.
TEST(GamePropSheet, EveryPropOverLightAndDarkDesktops) {
    test::ensureGui();
    const ShowProps props{test::theme()};
    const std::vector<std::vector<std::shared_ptr<scene::Node>>> rows{
        {games::surveyBoard(props, 4, pet), games::playingCard(props, 7, pet), games::playingCard(props, 12, pet), games::ladderProp(props, 6, pet),
         games::buzzer(pet)},
        {games::hourglass(pet), games::chessBoard(pet), games::boombox(pet), games::rope(2 * pet, pet)},
        {games::hidingSpot("plant", pet), games::hidingSpot("basket", pet), games::hidingSpot("lamp", pet),
         games::hidingSpot("screen", pet), games::hidingSpot("box", pet)},
        {games::podiumSteps(props, pet), games::finishLine(pet), games::sack(pet), games::eggSpoon(pet), games::baton(pet),
         games::highJumpBar(pet), games::hurdle(pet), games::medal(props, pet)},
        {games::domino(0, pet), games::domino(1, pet), games::domino(2, pet), games::domino(3, pet), games::bell(pet),
         games::lever(pet), games::ball(pet)},
    };
    const auto sheet = scene::Scene::make(QSizeF(14 * pet, 3.2 * pet * static_cast<double>(rows.size()) + pet));
    games::revealRow(props, *rows[0][0], 1, "a sunny window", pet);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = 0.8 * pet;
        for (const auto& prop : rows[r]) {
            prop->setPosition({x - drawn(*prop).left(), sheet->size().height() - 3.2 * pet * static_cast<double>(r + 1)});
            sheet->addChild(prop);
            x += drawn(*prop).width() + 0.4 * pet;
        }
    }
    for (const auto& [desktop, file] : {std::pair{QColor("#EEF1F5"), "game-props-light.png"},
                                        std::pair{QColor("#1C1F26"), "game-props-dark.png"}}) {
        const QImage picture = test::keepSheet(*sheet, desktop, file);
        ASSERT_FALSE(picture.isNull()) << file;
        // Every prop leaves marks of its own in its place on the sheet.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const auto& prop : rows[r]) {
                const QPointF at = drawn(*prop).center();
                const int px = static_cast<int>(at.x() * 3), py = static_cast<int>((sheet->size().height() - at.y()) * 3);
                int marked = 0;
                for (int dx = -60; dx <= 60; dx += 6)
                    for (int dy = -60; dy <= 60; dy += 6)
                        marked += picture.rect().contains(px + dx, py - dy) && picture.pixelColor(px + dx, py - dy) != desktop;
                EXPECT_GT(marked, 4) << file << " row " << r << " at " << at.x();
            }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
