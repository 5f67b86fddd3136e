#pragma once

#include "deliveries/limits/SentDelivery.hpp"

namespace kobble::app {

// The settings keep the sent list the send limits read.
using deliveries::SentDelivery;

} // namespace kobble::app
