# Writes the friends service's systemd unit as an install puts it: run by `cmake --install`
# (cmake/Install.cmake), which sets KOBBLE_UNIT (the checkout's unit), KOBBLE_UNIT_PROGRAM (where
# this install puts the program) and KOBBLE_UNIT_WRITTEN (the unit to install). The checkout's
# unit names /usr/local/bin and opens with the lines that tell how to copy it by hand.
file(READ ${KOBBLE_UNIT} unit)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" unit "${unit}")
string(REPLACE "/usr/local/bin/kobble-service" "${KOBBLE_UNIT_PROGRAM}" unit "${unit}")
file(WRITE ${KOBBLE_UNIT_WRITTEN} "${unit}")
