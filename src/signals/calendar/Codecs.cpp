#include "core/codec/Json.hpp"
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/ExchangeRates.hpp"
#include "signals/calendar/ReminderItem.hpp"
#include "signals/calendar/TrackedFlight.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::CalendarEvent);
KOBBLE_CODEC_DEFINE(kobble::signals::ReminderItem);
KOBBLE_CODEC_DEFINE(kobble::signals::ExchangeRates);
KOBBLE_CODEC_DEFINE(kobble::signals::TrackedFlight);
