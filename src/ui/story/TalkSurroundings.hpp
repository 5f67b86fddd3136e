#pragma once

#include "brain/mind/Answers.hpp"
#include "brain/mind/BrainFwd.hpp"

namespace kobble::ui {

// What the talk window reads and where its answer goes. Each call is made on the main thread and
// reads anew. The story's views fill it over the application model and the router
// (`StoryViews`).
class TalkSurroundings {
public:
    virtual ~TalkSurroundings();

    // The model's copy of the brain; null before there is a household.
    virtual const brain::Brain* brain() const = 0;
    virtual void answer(brain::TalkAnswer answer) = 0;
    virtual void close() = 0;
};

} // namespace kobble::ui
