#pragma once

#include <string>

namespace kobble::ui {

// Puts a show of the catalogue on the stage, for the entertainment page's list.
class ShowStarter {
public:
    virtual ~ShowStarter() = default;

    // Puts the show on, full-length or short; the answer says whether the curtain went up or why
    // not, in the words the command line gives.
    virtual std::string start(const std::string& id, bool full) = 0;
};

} // namespace kobble::ui
