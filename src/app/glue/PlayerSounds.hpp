/*
 * Carries the glue's sound calls over to one audio player behind the PetSounds interface, keeping
 * no volume or switch of its own.
 */
#pragma once

#include "app/services/shell/PetSounds.hpp"

namespace kobble::audio {
class SoundPlayer;
}

namespace kobble::app {

// The sounds of the program's one player.
class PlayerSounds final : public PetSounds {
public:
    explicit PlayerSounds(audio::SoundPlayer& player) : player_(player) {}
    void play(audio::SoundEffect effect) override;
    void play(const audio::PetVoice& voice, float gain) override;
    void play(const audio::PetTalk& talk) override;
    void setEnabled(bool enabled) override;
    void setVolume(float volume) override;
    void stop() override;

private:
    // Borrowed, not owned: the player has to outlive this object.
    audio::SoundPlayer& player_;
};

} // namespace kobble::app
