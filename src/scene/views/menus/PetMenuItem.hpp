#pragma once

#include <functional>
#include <string>

namespace kobble::scene {

// One row of a pet's menu: its text (already in the user's language), icon, tone and what
// choosing it does (run on the main thread). The id is fixed when the row is made; the rest may
// change on a copy.
class PetMenuItem {
public:
    enum class Tone { normal, quiet };

    PetMenuItem(std::string id, std::string title, std::string symbol, Tone tone, std::function<void()> run)
        : title(std::move(title)), symbol(std::move(symbol)), tone(tone), run(std::move(run)), id_(std::move(id)) {}

    // Unique within one menu; keys hover and row frames.
    const std::string& id() const { return id_; }

    std::string title;
    std::string symbol;
    Tone tone = Tone::normal;
    std::function<void()> run;

private:
    std::string id_;
};

} // namespace kobble::scene
