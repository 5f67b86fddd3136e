/*
 * Passes each call on to the audio player unchanged.
 */
#include "app/glue/PlayerSounds.hpp"

#include "audio/player/SoundPlayer.hpp"

namespace kobble::app {

// The argument's type picks the overload: an effect, a voice with its gain, or a talk.
void PlayerSounds::play(audio::SoundEffect effect) { player_.play(effect); }
void PlayerSounds::play(const audio::PetVoice& voice, float gain) { player_.play(voice, gain); }
void PlayerSounds::play(const audio::PetTalk& talk) { player_.play(talk); }
void PlayerSounds::setEnabled(bool enabled) { player_.setEnabled(enabled); }
void PlayerSounds::setVolume(float volume) { player_.setVolume(volume); }
void PlayerSounds::stop() { player_.stop(); }

} // namespace kobble::app
