#pragma once

namespace kobble::ui {

// Where the talk window goes once answered; its reads and the answer go through the windows'
// household door. Main thread only. The story's views fill it over the application model and the router
// (`StoryViews`).
class TalkSurroundings {
public:
    virtual ~TalkSurroundings();

    virtual void close() = 0;
};

} // namespace kobble::ui
