#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

// What the recap window reads and where its buttons go. Each call is made on the main thread
// and reads anew. The story's views fill it over the application model and the router
// (`StoryViews`).
class RecapSurroundings {
public:
    virtual ~RecapSurroundings();

    virtual bool reduceMotion() const = 0;
    // Whether the pet can be drawn: one of the household, or one the episode's cast remembers.
    virtual bool drawable(const core::Uuid& pet, const episodes::Episode& episode) const = 0;
    // A time of day in the user's short style.
    virtual std::string time(core::Date date) const = 0;
    // The opening pop: kept in the stage's replay, heard when sounds may play.
    virtual void pop() = 0;
    // Spoken by screen readers, more urgently as `priority` grows.
    virtual void announce(const std::string& text, int priority) = 0;
    virtual void close() = 0;
    virtual void share(const core::Uuid& episode) = 0;
    virtual void talk() = 0;
};

} // namespace kobble::ui
