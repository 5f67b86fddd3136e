#pragma once

namespace kobble::stage {
class ShowDirector;
}

namespace kobble::stage::calm {

// The household's report pieces: the user's day told back as an evening broadcast.
void playNews(ShowDirector& director);
// The latest followed match's goal, acted out and replayed slower and slower.
void playHighlights(ShowDirector& director);
// A nature film about one of the pets, read by another.
void playDocumentary(ShowDirector& director);
// The household's awards night: the plan's award roles handed out one by one.
void playAwards(ShowDirector& director);

// The calm pieces: the whole cast does one quiet thing together, chosen by the show's variant.
void playCalm(ShowDirector& director);
void playStretchBreak(ShowDirector& director);
void playBreathe(ShowDirector& director);
void playCampfire(ShowDirector& director);
void playBubbleGarden(ShowDirector& director);
void playRainyStudy(ShowDirector& director);
void playKiteDay(ShowDirector& director);
void playPaintAlong(ShowDirector& director);
void playLittleGarden(ShowDirector& director);
void playFishing(ShowDirector& director);

} // namespace kobble::stage::calm
