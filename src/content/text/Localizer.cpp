/*
 * Keeps two shared pointers to immutable tables behind one mutex. Readers copy a pointer under the
 * lock and then use the table without it, so a table stays alive until its last reader lets go.
 */
#include "content/text/Localizer.hpp"

#include <mutex>

namespace kobble::content {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<const Translations> current =
        std::make_shared<const Translations>(Translations::english());
    std::shared_ptr<const Translations> zidaOverride;
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

std::shared_ptr<const Translations> Localizer::current() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    return s.current;
}

void Localizer::setCurrent(Translations translations) {
    auto replacement = std::make_shared<const Translations>(std::move(translations));
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    // After the swap `replacement` holds the old table. It was declared before the lock, so it is
    // destroyed after the unlock, and freeing a large table never keeps readers waiting.
    s.current.swap(replacement);
}

std::shared_ptr<const Translations> Localizer::zidaOverride() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    return s.zidaOverride;
}

void Localizer::setZidaOverride(std::optional<Translations> translations) {
    std::shared_ptr<const Translations> replacement;
    if (translations) replacement = std::make_shared<const Translations>(std::move(*translations));
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    s.zidaOverride.swap(replacement);
}

std::shared_ptr<const Translations> Localizer::zida() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    // Both pointers are read under one lock, so the choice reflects a single moment.
    return s.zidaOverride ? s.zidaOverride : s.current;
}

} // namespace kobble::content
