#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace kobble::stage {

class ShowEngine;
class StageAirport;
class StageAlertReactions;
class StageBanners;
class StageBubbles;
class StageCases;
class StageDrops;
class StageChases;
class StageControls;
class StageExtras;
class StageFarewell;
class StageGiggles;
class StageHeldItems;
class StageMenus;
class StageMoments;
class StageMotion;
class StageOpps;
class StagePassing;
class StagePointer;
class StageProjects;
class StageScenes;
class StageStations;
class StageSurprises;
class StageTrouble;

// Where the stage's features plug in: one slot per hook interface. A slot holds that interface's
// do-nothing defaults until a feature is installed in it, so the controller, the world and the
// application reach every feature the same way, whether one is installed or not. Callers
// include the interface headers they call through.
class StageHooks {
public:
    StageHooks();
    StageHooks(const StageHooks&) = delete;
    StageHooks& operator=(const StageHooks&) = delete;

    // Puts `feature` in the slot of every hook interface it implements, in place of what was there.
    // The feature must outlive its slot, or be followed by `clear` or `remove`.
    template <class Feature>
    void install(Feature& feature);
    // The slots `feature` fills answer with their do-nothing defaults again.
    template <class Feature>
    void remove(const Feature& feature);
    // Every slot answers with its do-nothing defaults again.
    void clear();
    // Whether `Feature` implements any hook interface, so that it can be installed.
    template <class Feature>
    static constexpr bool fills() {
        return implementsAny<Feature>(static_cast<Slots*>(nullptr));
    }
    // Whether no feature fills the slot of `Hook` yet: a caller that must say "not available yet"
    // asks this. Needs the interface's header.
    template <class Hook>
    bool doesNothing() const {
        return typeid(slot<Hook>()) == typeid(Hook);
    }

    StageMotion& motion() const { return slot<StageMotion>(); }
    StagePointer& pointer() const { return slot<StagePointer>(); }
    StageBubbles& bubbles() const { return slot<StageBubbles>(); }
    StageMoments& moments() const { return slot<StageMoments>(); }
    StageHeldItems& heldItems() const { return slot<StageHeldItems>(); }
    StageProjects& projects() const { return slot<StageProjects>(); }
    StageExtras& extras() const { return slot<StageExtras>(); }
    StageCases& cases() const { return slot<StageCases>(); }
    StageAlertReactions& alertReactions() const { return slot<StageAlertReactions>(); }
    StageChases& chases() const { return slot<StageChases>(); }
    ShowEngine& shows() const { return slot<ShowEngine>(); }
    StageOpps& opps() const { return slot<StageOpps>(); }
    StageSurprises& surprises() const { return slot<StageSurprises>(); }
    StageScenes& scenes() const { return slot<StageScenes>(); }
    StageFarewell& farewell() const { return slot<StageFarewell>(); }
    StageTrouble& trouble() const { return slot<StageTrouble>(); }
    StageGiggles& giggles() const { return slot<StageGiggles>(); }
    StageStations& stations() const { return slot<StageStations>(); }
    StageDrops& drops() const { return slot<StageDrops>(); }
    StageMenus& menus() const { return slot<StageMenus>(); }
    StagePassing& passing() const { return slot<StagePassing>(); }
    StageControls& controls() const { return slot<StageControls>(); }
    StageAirport& airport() const { return slot<StageAirport>(); }
    StageBanners& banners() const { return slot<StageBanners>(); }

private:
    // A new hook interface is declared above, gets a slot and an accessor here, and has its header
    // included by StageHooks.cpp, which makes the do-nothing defaults.
    using Slots = std::tuple<StageMotion*, StagePointer*, StageBubbles*, StageMoments*, StageHeldItems*,
                             StageProjects*, StageExtras*, StageCases*, StageAlertReactions*, StageChases*,
                             ShowEngine*, StageOpps*, StageSurprises*, StageScenes*, StageFarewell*, StageTrouble*, StageGiggles*,
                             StageStations*, StageDrops*, StageMenus*,
                             StagePassing*, StageControls*, StageAirport*, StageBanners*>;

    template <class Hook>
    Hook& slot() const {
        return *std::get<Hook*>(slots_);
    }
    template <class Feature, class... Hooks>
    static constexpr bool implementsAny(std::tuple<Hooks*...>*) {
        return (std::is_base_of_v<Hooks, Feature> || ...);
    }
    template <class Hook, class Feature>
    static void put(Hook*& slot, Feature& feature) {
        if constexpr (std::is_base_of_v<Hook, Feature>) slot = &feature;
    }

    template <class Hook, class Feature>
    static void take(Hook*& slot, Hook* none, const Feature& feature) {
        if constexpr (std::is_base_of_v<Hook, Feature>)
            if (slot == &feature) slot = none;
    }

    Slots slots_;
    Slots none_; // the do-nothing defaults
};

template <class Feature>
void StageHooks::install(Feature& feature) {
    static_assert(fills<Feature>(), "not a stage hook");
    std::apply([&feature](auto*&... slot) { (put(slot, feature), ...); }, slots_);
}

template <class Feature>
void StageHooks::remove(const Feature& feature) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (take(std::get<I>(slots_), std::get<I>(none_), feature), ...);
    }(std::make_index_sequence<std::tuple_size_v<Slots>>());
}

} // namespace kobble::stage
