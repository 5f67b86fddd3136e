/*
 * Builds the props of the games as loose nodes, without playing a show, and hands them in rows to
 * the shared sheet check, which looks at them over a light and a dark desktop. All sizes derive
 * from one pet size, so the props keep their proportions to each other.
 */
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
#include "stage/shows/PropRowsSheet.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The unit for everything on the sheet: the rope is 2 * 64 = 128 long, and the two sheet measures
// below come to 896 and 204.8.
constexpr double pet = 64;

// Every prop of the games on one sheet, a row per game, over a light and a dark desktop: each
// must stand out from both.
TEST(GamePropSheet, EveryPropOverLightAndDarkDesktops) {
    // Comes before the theme and the props, since Qt needs its GUI application before fonts can be
    // used.
    test::ensureGui();
    const ShowProps props{test::theme()};
    // Cards 7 and 12 put both suit colours on the sheet, because odd values are dark and even ones
    // red. A new prop belongs in the row of its game.
    const test::PropRows rows{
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
    // Rows count from 0, so this turns over the second of the board's four answers, and the sheet
    // shows covered and open rows together. The survey board has to stay the first prop of the
    // first row for this to reach it.
    games::revealRow(props, *rows[0][0], 1, "a sunny window", pet);
    test::expectPropRowsStandOut(rows, "game-props", 14 * pet, 3.2 * pet, pet);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
