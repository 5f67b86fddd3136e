// The stored forms of the records in this folder that have no source file of their own.
#include "brain/life/group/Crew.hpp"
#include "brain/life/group/PhoneBlock.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/group/Rumor.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::Rumor);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneState);
KOBBLE_CODEC_DEFINE(kobble::brain::PostReply);
KOBBLE_CODEC_DEFINE(kobble::brain::Post);
KOBBLE_CODEC_DEFINE(kobble::brain::PhoneBlock);
KOBBLE_CODEC_DEFINE(kobble::brain::Crew);
