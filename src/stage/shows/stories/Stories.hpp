#pragma once

namespace kobble::stage {

class ShowDirector;

namespace stories {

// The story pieces: each lays out its whole show on the director's timeline from the plan.

void playLaunch(ShowDirector& director);
void playGiant(ShowDirector& director);
void playHeist(ShowDirector& director);
void playSilent(ShowDirector& director);

} // namespace stories
} // namespace kobble::stage
