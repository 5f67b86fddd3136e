#pragma once

#include "audio/names/SoundEffect.hpp"

namespace kobble::audio {
struct PetTalk;
struct PetVoice;
}

namespace kobble::app {

// What the program plays: effects, a pet's call at a gain, a pet's babble of a text; and the
// player's switch, volume and silence. Without a player nothing sounds.
class PetSounds {
public:
    virtual ~PetSounds();
    virtual void play(audio::SoundEffect /*effect*/) {}
    virtual void play(const audio::PetVoice& /*voice*/, float /*gain*/) {}
    virtual void play(const audio::PetTalk& /*talk*/) {}
    virtual void setEnabled(bool /*enabled*/) {}
    virtual void setVolume(float /*volume*/) {}
    // Silences what is playing.
    virtual void stop() {}
};

} // namespace kobble::app
