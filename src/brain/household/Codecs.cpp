// The stored forms of the records in this folder that have no source file of their own.
#include "brain/household/ChatNote.hpp"
#include "brain/household/CheckInState.hpp"
#include "brain/household/DailyCounters.hpp"
#include "brain/household/EpisodeSummary.hpp"
#include "brain/household/EventProgress.hpp"
#include "brain/household/InteractionRecord.hpp"
#include "brain/household/Relationship.hpp"
#include "brain/household/Simmer.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::Simmer);
KOBBLE_CODEC_DEFINE(kobble::brain::Relationship);
KOBBLE_CODEC_DEFINE(kobble::brain::InteractionRecord);
KOBBLE_CODEC_DEFINE(kobble::brain::EventProgress);
KOBBLE_CODEC_DEFINE(kobble::brain::EpisodeSummary);
KOBBLE_CODEC_DEFINE(kobble::brain::CheckInState);
KOBBLE_CODEC_DEFINE(kobble::brain::ChatNote);
KOBBLE_CODEC_DEFINE(kobble::brain::DailyCounters);
