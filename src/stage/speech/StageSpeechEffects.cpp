#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/speech/StageSpeech.hpp"

namespace kobble::stage {

namespace {

constexpr double dustSeconds = 2.5;
constexpr double confettiWidth = 400;

} // namespace

void StageSpeech::effect(const core::Uuid& pet, brain::StageEffect effect) {
    PetActor* actor = stage_.actor(pet);
    if (!actor || actor->hidden) return;
    const auto scene = stage_.scene(actor->display);
    if (!scene) return;
    const QPointF p = stage_.localPoint(actor->position, actor->display);
    const double size = stage_.pointSize();
    const bool still = stage_.reduceMotion;
    scene::Node& layer = scene->effects();
    using scene::Effects;
    using enum brain::StageEffect;
    switch (effect) {
    case hearts:
        Effects::hearts(p, layer, size, still);
        break;
    case heart:
        Effects::hearts(p, layer, size, true);
        break;
    case dust: {
        auto cloud = Effects::dustCloud(p, size, still);
        layer.addChild(cloud);
        using scene::Action;
        cloud->run(
            Action::sequence({Action::wait(dustSeconds), Action::fadeOut(0.2), Action::removeFromParent()}));
        break;
    }
    case sparkle:
        Effects::sparkle(p, layer, size, still, 1.2);
        break;
    case confetti:
        Effects::confetti(p, layer, confettiWidth, still, random_);
        break;
    case zzz:
        actor->setPose(core::Pose::sleep, clock_.now());
        break;
    case exclaim:
        Effects::label("!", p, layer, size, "#E5484D", still);
        break;
    case steam:
        Effects::puff(p + QPointF(0, size), layer, size, "#C9C3D3");
        break;
    case sneak:
        Effects::label(content::L("shh"), p, layer, size, "#5D5866", still);
        break;
    case boo:
        Effects::label(content::L("BOO!"), p, layer, size, Effects::ink, still);
        break;
    case tear:
        stage_.emote(pet, core::Mood::sad, 3);
        break;
    case medal:
        Effects::label("\U0001F3C5", p, layer, 1.6 * size, "#F6C445", still);
        break;
    }
}

} // namespace kobble::stage
