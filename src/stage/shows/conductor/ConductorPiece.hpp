#pragma once

namespace kobble::stage {

class ShowDirector;

// The orchestra: a conductor at a podium leads the players through two movements that speed up
// bar by bar to a big finish; nobody is crowned.
void conductor(ShowDirector& director);

} // namespace kobble::stage
