/*
 * Loads the sound module on the first call; later calls return the same pointer, a failed load
 * included.
 */
#include "platform/sound/SoundServerModule.hpp"

#include "platform/modules/LoadedModule.hpp"

namespace kobble::platform::sound {

const Entry* programModule() {
    static const Entry* const loaded =
        loadModule<Entry>(KOBBLE_SOUND_MODULE, entrySymbol, entryVersion, "the sound server");
    return loaded;
}

} // namespace kobble::platform::sound
