// The stored forms of the records in this folder that have no source file of their own.
#include "content/catalogs/wardrobe/CosmeticDefinition.hpp"
#include "content/catalogs/story/PropSizes.hpp"
#include "content/catalogs/story/StoryEffect.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::content::PropSizes);
KOBBLE_CODEC_DEFINE(kobble::content::MemoryEffect);
KOBBLE_CODEC_DEFINE(kobble::content::CliffhangerEffect);
KOBBLE_CODEC_DEFINE(kobble::content::StoryEffect);
KOBBLE_CODEC_DEFINE(kobble::content::CustomPath);
KOBBLE_CODEC_DEFINE(kobble::content::CosmeticDefinition);
