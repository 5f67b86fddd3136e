# The program stays resident all day, and on kernels that map a file's pages in large folios a
# function that runs maps the pages around it too: the code that runs while pets live, spread over
# the whole program, kept nearly all of its 12 MB of code resident. In Release the functions that
# ran on a desktop (cmake/program-order.txt, written by scripts/order-program) come first, side by
# side, and the rest after them. lld orders functions by name; mold and GNU ld here cannot, so
# without lld the program is linked as every other target is.
find_program(KOBBLE_LLD ld.lld)
set(program_order ${PROJECT_SOURCE_DIR}/cmake/program-order.txt)
if(KOBBLE_LLD AND EXISTS ${program_order})
  set_property(TARGET kobble PROPERTY KOBBLE_OWN_LINKER TRUE)
  # A name the list holds and the program no longer has is not an error: the list is a profile.
  target_link_options(kobble PRIVATE
    "$<$<CONFIG:Release>:-fuse-ld=lld;LINKER:--symbol-ordering-file=${program_order};LINKER:--no-warn-symbol-ordering>")
  set_property(TARGET kobble APPEND PROPERTY LINK_DEPENDS ${program_order})
endif()
