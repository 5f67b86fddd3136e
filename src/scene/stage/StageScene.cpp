/*
 * Stacks the stage's layers and steps each frame, callback first, so the actions advance with its
 * changes in place.
 */
#include "scene/stage/StageScene.hpp"

namespace kobble::scene {

StageScene::StageScene(QSizeF size) : Scene(size) {
    addChild(zida_);
    addChild(effects_);
    effects_->setZPosition(effectsZ);
    addChild(overlay_);
    overlay_->setZPosition(overlayZ);
}

void StageScene::update(double time) {
    if (onFrame_) onFrame_(time);
    advance(time);
}

} // namespace kobble::scene
