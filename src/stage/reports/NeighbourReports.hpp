#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <vector>

// What happens between pets: projects built on windows and their visitors, windows defended,
// chases, bonks and rescues; and the questions of who likes whom. Sent through `StageReports`.

namespace kobble::stage::report {

struct ProjectFinished {
    core::Uuid project;
    core::Uuid builder;
    std::string kind;
};
struct ProjectVisited {
    core::Uuid builder;
    core::Uuid visitor;
    std::string kind;
    bool wrecked = false;
};
struct ProjectDefended {
    core::Uuid builder;
    std::vector<core::Uuid> defenders;
    core::Uuid vandal;
    std::string kind;
};
struct ProjectsChanged {
    int remaining = 0;
};
struct WindowDefended {
    core::Uuid owner;
    core::Uuid intruder;
};
struct InstinctChase {
    core::Uuid chaser;
    core::Uuid target;
    bool caught = false;
};
// A thrown pet landing on another.
struct Bonked {
    core::Uuid flung;
    core::Uuid onto;
};
struct Rescued {
    core::Uuid hero;
    core::Uuid runner;
    std::optional<core::Uuid> chaser;
};

} // namespace kobble::stage::report

namespace kobble::stage::ask {

// Whether `a` counts `b` a friend.
struct AreFriends {
    using Answer = bool;
    core::Uuid a;
    core::Uuid b;
};
struct WouldChase {
    using Answer = bool;
    core::Uuid chaser;
    core::Uuid target;
};
// How a window's owner receives a visitor; watching changes nothing.
struct WindowWelcome {
    using Answer = brain::WindowWelcome;
    core::Uuid owner;
    core::Uuid visitor;
    static Answer unanswered() { return brain::WindowWelcome::watch; }
};

} // namespace kobble::stage::ask
