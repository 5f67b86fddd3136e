#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {
enum class LoanChoice;
}
namespace kobble::content {
struct Belonging;
}
namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

// Which case answers a late loan offers.
struct LoanCases {
    bool officer = false;
    bool judge = false;
};

// What the story app, the recap window and the talk window read beside the windows' household
// door, and where their answers and buttons go. Each call is made on the main thread and reads
// anew. The story's views fill it over the application model and the router (`StoryViews`).
class StorySurroundings {
public:
    virtual ~StorySurroundings();

    // The last episode, else the sample cast from the present pets; none with neither.
    virtual std::optional<episodes::Episode> episode() const = 0;
    // Whether the belongings catalogue knows the item, and its name in English.
    virtual std::optional<std::string> itemName(std::string_view item) const = 0;
    // The overdue sentence of a loan that waits for an answer; none when it cannot be made.
    virtual std::optional<std::string> loanFact(const content::Belonging& thing) const = 0;
    virtual LoanCases loanCases(const content::Belonging& thing) const = 0;
    virtual void answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) = 0;
    // Whether the pet can be drawn: one of the household, or one the episode's cast remembers.
    virtual bool drawable(const core::Uuid& pet, const episodes::Episode& episode) const = 0;
    // A time of day in the user's short style.
    virtual std::string time(core::Date date) const = 0;
    // The recap's opening pop: kept in the stage's replay, heard when sounds may play.
    virtual void pop() = 0;
    // The episode's recap, its share sheet (the last episode's, or none), the talk window and the
    // household window.
    virtual void watch(const episodes::Episode& episode) = 0;
    virtual void share(std::optional<core::Uuid> episode) = 0;
    virtual void talk() = 0;
    virtual void openHousehold() = 0;
    virtual void closeRecap() = 0;
    virtual void closeTalk() = 0;
};

} // namespace kobble::ui
