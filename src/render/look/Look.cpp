/*
 * Defines the codecs of an outfit path, an outfit piece and a look.
 */
#include "core/codec/Json.hpp"
#include "render/look/OutfitPath.hpp"
#include "render/look/OutfitPiece.hpp"
#include "render/look/PetLook.hpp"

KOBBLE_CODEC_DEFINE(kobble::render::OutfitPath);
KOBBLE_CODEC_DEFINE(kobble::render::OutfitPiece);
KOBBLE_CODEC_DEFINE(kobble::render::PetLook);
