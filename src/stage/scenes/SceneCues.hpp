#pragma once

#include "core/Uuid.hpp"

#include <string>

namespace kobble::audio {
enum class SoundEffect;
}

namespace kobble::stage {

struct StageParts;

// What every part of a sports scene asks of the stage: the pets' size, a sound, a line said.
double petSize(const StageParts& parts);
void playSound(const StageParts& parts, audio::SoundEffect effect);
void sayLine(const StageParts& parts, const core::Uuid& pet, const std::string& key);

} // namespace kobble::stage
