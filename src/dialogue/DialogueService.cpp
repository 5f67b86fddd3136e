/*
 * Answers each request in one pass: pick a scripted text, fill in its placeholders, record the
 * unfilled text. `recent_` and `rng_` carry over between calls, so the lines already said steer
 * later picks. The generator only feeds the availability answer; `line` does not ask it.
 */
#include "dialogue/DialogueService.hpp"

#include <utility>

namespace kobble::dialogue {

DialogueService::DialogueService(std::shared_ptr<const content::ContentBundle> content, bool aiEnabled,
                                 std::uint64_t seed, std::shared_ptr<PetLineGenerator> generator)
    : picker_(std::move(content)), generator_(std::move(generator)), aiEnabled_(aiEnabled),
      rng_(core::PCG32::seeded(seed, streamSequence)) {}

std::optional<std::string> DialogueService::line(const brain::LineRequest& request, const brain::Pet* pet,
                                                 const brain::PetNames& names, int hour) {
    std::optional<std::string> text = picker_.pick(request, pet, hour, recent_, rng_);
    if (!text) return std::nullopt;
    // Remembered as written, so the next picks recognise it whatever filled its placeholders.
    std::string rendered = LinePicker::render(*text, request.params, names);
    // `text` is moved away here, so the rendering has to come first.
    remember(*std::move(text));
    return rendered;
}

void DialogueService::remember(std::string text) {
    recent_.push_back(std::move(text));
    // With 21 texts held, the oldest one goes.
    if (recent_.size() > recentLimit)
        recent_.erase(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(recent_.size() - recentLimit));
}

} // namespace kobble::dialogue
