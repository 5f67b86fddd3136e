#include "brain/mind/reports/GreatFarewellReport.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/mind/reports/ShowOutcome.hpp"
#include "brain/mind/reports/TimeOut.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::brain::TimeOut);
KOBBLE_CODEC_DEFINE(kobble::brain::ShowOutcome);
KOBBLE_CODEC_DEFINE(kobble::brain::OppVisit);
KOBBLE_CODEC_DEFINE(kobble::brain::BystanderAct);
KOBBLE_CODEC_DEFINE(kobble::brain::Trouble);
KOBBLE_CODEC_DEFINE(kobble::brain::OppRolePlan);
KOBBLE_CODEC_DEFINE(kobble::brain::OppScareReport);
KOBBLE_CODEC_DEFINE(kobble::brain::GreatFarewellReport);
