#pragma once

#include <optional>
#include <string>

namespace kobble::ui {

// The user's choice of the interface language, as the language menu reads and stores it. Main
// thread only.
class LanguageChoice {
public:
    virtual ~LanguageChoice() = default;

    // The language this process shows, as a code ("en", "pt-BR" or "pt_BR").
    virtual std::string current() const = 0;
    // Keeps the choice for the next start; none follows the desktop again.
    virtual void store(std::optional<std::string> code) = 0;
    // Starts Kobble again, in the language stored.
    virtual void relaunch() = 0;
};

} // namespace kobble::ui
