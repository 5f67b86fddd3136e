# The program stays resident all day, and on kernels that map a file's pages in large folios a
# function that runs maps the pages around it too: the code that runs while pets live, spread over
# the whole program, kept nearly all of its 12 MB of code resident. In Release the functions that
# ran on a desktop (cmake/program-order.txt, written by scripts/order-program) come first, side by
# side; then those that households ran besides over longer lives, by the minute they first ran
# (cmake/life-order.txt, written by scripts/order-life), so that what pets do now and then over
# hours maps the pages next to each other instead of pages of its own; then those the panel and the
# settings window run (cmake/windows-program-order.txt, written by scripts/order-windows). lld keeps
# a name's first place, so each list leaves the pages of those before it as they were; the rest of
# the code comes after them. The windows module is ordered the same way (cmake/WindowsModule.cmake).
# lld orders functions by name; mold and GNU ld here cannot, so without lld a target is linked as
# every other target is.
find_program(KOBBLE_LLD ld.lld)

# Links `target` in Release with its functions in the order of `list`, when lld is there. A name the
# list holds and the target no longer has is not an error: the list is a profile.
function(kobble_link_in_order target list)
  if(NOT KOBBLE_LLD OR NOT EXISTS ${list})
    return()
  endif()
  set_property(TARGET ${target} PROPERTY KOBBLE_OWN_LINKER TRUE)
  target_link_options(${target} PRIVATE
    "$<$<CONFIG:Release>:-fuse-ld=lld;LINKER:--symbol-ordering-file=${list};LINKER:--no-warn-symbol-ordering>")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
endfunction()

set(program_orders
  ${PROJECT_SOURCE_DIR}/cmake/program-order.txt
  ${PROJECT_SOURCE_DIR}/cmake/life-order.txt
  ${PROJECT_SOURCE_DIR}/cmake/windows-program-order.txt)
set(program_order_text "")
foreach(list IN LISTS program_orders)
  if(EXISTS ${list})
    file(READ ${list} list_text)
    string(APPEND program_order_text "${list_text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  endif()
endforeach()
if(NOT program_order_text STREQUAL "")
  set(program_order ${CMAKE_BINARY_DIR}/program-order.txt)
  file(CONFIGURE OUTPUT ${program_order} CONTENT "${program_order_text}" @ONLY)
  kobble_link_in_order(kobble ${program_order})
endif()

# The lists go stale as functions are renamed and removed, which no link reports: a test fails once
# more than a few percent of a list's names are no function of the binary it orders.
if(KOBBLE_BUILD_TESTS)
  add_test(NAME launch.orderListsNameTheBinariesFunctions
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-order-lists $<TARGET_FILE:kobble> $<TARGET_FILE:kobble_windows>)
endif()
