#pragma once

#include "brain/household/Memory.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/pets/Pet.hpp"
#include "core/PCG32.hpp"
#include "dialogue/LinePicker.hpp"
#include "dialogue/PetLineGenerator.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::dialogue {

// Turns the speech requests of the simulation into the words a pet says. No language model runs on
// this platform (`OnDeviceModel::makeGenerator` gives none): every line is a scripted one, given
// at once. The service remembers
// the last lines said so that a pet does not repeat itself. Nothing of it is stored; used from
// the thread that owns the application model.
class DialogueService {
public:
    // Lines kept in `recent()`.
    static constexpr std::size_t recentLimit = LinePicker::noRepeatWindow;
    // The stream of the scripted draws.
    static constexpr std::uint64_t streamSequence = 0xda3e39cb94b95bdbULL;

    // `aiEnabled` is the user's "pets can talk" switch; `seed` should differ between launches
    // (whole seconds since 1970 at start-up will do); `generator` is the language model, if any.
    DialogueService(std::shared_ptr<const content::ContentBundle> content, bool aiEnabled,
                    std::uint64_t seed, std::shared_ptr<PetLineGenerator> generator = OnDeviceModel::makeGenerator());

    // The text the pet says for the request, or none (the pet then says nothing). `pet` is the
    // speaker, none for a line not said by a household pet; `names` holds every pet's name for
    // "pet:<id>" parameters; `hour` is the local hour (0-23).
    std::optional<std::string> line(const brain::LineRequest& request, const brain::Pet* pet,
                                    const brain::PetNames& names, int hour);

    // Whether pets' lines can come from a language model: the switch is on and a model is there
    // to answer.
    bool aiAvailable() const { return aiEnabled_ && generator_ && generator_->isAvailable(); }
    bool aiEnabled() const { return aiEnabled_; }
    void setAIEnabled(bool on) { aiEnabled_ = on; }

    const LinePicker& picker() const { return picker_; }
    // The last lines said, oldest first, as written in the catalog (placeholders kept).
    const std::vector<std::string>& recent() const { return recent_; }

private:
    void remember(std::string text);

    LinePicker picker_;
    std::shared_ptr<PetLineGenerator> generator_;
    bool aiEnabled_;
    std::vector<std::string> recent_;
    core::PCG32 rng_;
};

} // namespace kobble::dialogue
