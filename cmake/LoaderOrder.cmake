# At every start the loader looks up each symbol a library imports through the libraries in the
# order the program names them (its own list, then theirs), and the link named the most looked-up
# ones last: the C and C++ runtimes, and the libraries that bind many of their own exported
# functions (OpenSSL's crypto, SQLite, Qt Core, ICU). In Release the program names them first:
# `kobble --version` ran 34.1 M instructions before and 25.0 M after, most of them the loader's.
# So does CI's build, which the desktop tests and the start-up benchmarks run: it starts as the
# program users get (`kobble --version` 19.2 ms before, 16.8 ms after).
# Only the order of lookups changes: a symbol more than one of them defines (a template's copy in
# two Qt libraries, the maths functions both libc and libm export) is the same code either way.
# Left out of the other builds: the sanitizers' runtime must stay the first library named.
function(kobble_name_first target)
  set(first "-lc;-lstdc++;-lm;-lgcc_s")
  foreach(library IN LISTS ARGN)
    list(APPEND first "$<TARGET_LINKER_FILE:${library}>")
  endforeach()
  list(JOIN first "," names)
  target_link_options(${target} PRIVATE
    "$<$<CONFIG:Release,CI>:LINKER:--push-state,--no-as-needed,${names},--pop-state>")
endfunction()
