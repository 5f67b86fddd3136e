#pragma once

namespace kobble::stage {

class ShowDirector;

namespace stories {

// The story pieces: each lays out its whole show on the director's timeline from the plan.

void playLaunch(ShowDirector& director);
void playGiant(ShowDirector& director);
void playJourney(ShowDirector& director);
void playHeist(ShowDirector& director);
void playSilent(ShowDirector& director);
void playScience(ShowDirector& director);
// The courtroom for the variant "court", else the whodunit.
void playMystery(ShowDirector& director);
void playCourt(ShowDirector& director);
void playWhodunit(ShowDirector& director);

} // namespace stories
} // namespace kobble::stage
