#pragma once

#include <cstddef>

namespace kobble::core {

// Lets go of the resident pages of the tables that the program and its libraries need only while
// they load and when something fails: their relocations, their symbol tables and hash tables, and
// their unwind tables (what an exception or a crash report reads). Loading the program's some
// forty libraries reads about 7 MB of them once and leaves them resident, a seventh of what ten
// walking pets hold. The pages stay in the page cache: what reads them later (a library loaded
// afterwards, a symbol looked up, an exception thrown) maps back what it reads, and the next call
// lets go of it again.
// Only the file's own pages of read-only segments are let go: never a page the loader or anything
// else wrote (a writable or relocated-then-protected segment, an object with text relocations), and
// only of an object held loaded meanwhile. Which pages those are is read from each object's file
// the first time, and again only once it is loaded anew. Returns the bytes of the ranges let go,
// resident or not. One thread at a time.
// Linux only: elsewhere it does nothing and returns 0.
std::size_t giveBackLoadTables();

} // namespace kobble::core
