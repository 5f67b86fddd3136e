#pragma once

namespace kobble::stage {

class ShowDirector;

namespace games {

// The game pieces: each lays out its whole show on the director's timeline from the plan.

// Plays one of the quiz formats by the show's variant; the answer ladder by default.
void playQuiz(ShowDirector& director);
void playSurvey(ShowDirector& director);
void playHigherOrLower(ShowDirector& director);
void playLadder(ShowDirector& director);
void playSpellingBee(ShowDirector& director);
void playNameThatSound(ShowDirector& director);
void playCharades(ShowDirector& director);
void playMatch(ShowDirector& director);
void playChairs(ShowDirector& director);
void playTug(ShowDirector& director);
void playHideSeek(ShowDirector& director);
void playRace(ShowDirector& director);
void playDominoes(ShowDirector& director);

} // namespace games
} // namespace kobble::stage
