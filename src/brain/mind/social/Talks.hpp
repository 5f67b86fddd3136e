#pragma once

#include "brain/mind/Answers.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/MemoryMoment.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <utility>

// Talking things out: the household's cliffhanger talk, the answers to a memory moment, and making
// up after a fight or a grudge. Operations on the brain's state.
namespace kobble::brain::talks {

// Answers the cliffhanger the household is left with; none when there is none.
BrainEvents talk(Brain& brain, TalkAnswer answer);
// The texts of the talk's two answers (resolve, dismiss), in the application's language.
std::optional<std::pair<std::string, std::string>> options(const Household& household);
BrainEvents answerMemoryMoment(Brain& brain, const MemoryMoment& moment, MemoryMomentChoice choice);
// Makes up over the memory: a grudge against the user is forgiven, two pets' quarrel is settled.
BrainEvents makeItUp(Brain& brain, const core::Uuid& memory);
// The two pets split the taskbar: they like each other more and drop what they quarrelled over.
BrainEvents makePeace(Brain& brain, const core::Uuid& a, const core::Uuid& b);
// The grudges either pet holds over a moment between just the two of them are resolved.
void resolveGrudgesBetween(Household& household, const core::Uuid& a, const core::Uuid& b);

} // namespace kobble::brain::talks
