#pragma once

namespace kobble::platform {

// Qt's D-Bus registers its own types the first time a thread needs them, and its connection's
// thread may need them while the main thread is still registering them: a message read then can
// meet a type that has a number but no registration yet, and loses the value ("Trying to construct
// an instance of an invalid type"). Called on the main thread before any connection is made, this
// registers them all first.
void registerBusTypes();

} // namespace kobble::platform
