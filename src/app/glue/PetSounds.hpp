#pragma once

#include "audio/names/SoundEffect.hpp"
#include "audio/pets/PetTalk.hpp"
#include "audio/pets/PetVoice.hpp"

namespace kobble::audio {
class SoundPlayer;
}

namespace kobble::app {

// What the glue plays: effects, a pet's call at a gain, a pet's babble of a text; and the
// player's switch, volume and silence.
class PetSounds {
public:
    virtual ~PetSounds() = default;
    virtual void play(audio::SoundEffect effect) = 0;
    virtual void play(const audio::PetVoice& voice, float gain) = 0;
    virtual void play(const audio::PetTalk& talk) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVolume(float volume) = 0;
    // Silences what is playing.
    virtual void stop() = 0;
};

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
    audio::SoundPlayer& player_;
};

} // namespace kobble::app
