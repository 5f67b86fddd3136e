#pragma once

// The content bundle's name, for headers that only hold it by pointer, so they do not pull in
// every catalog.
namespace kobble::content {

struct ContentBundle;

} // namespace kobble::content
