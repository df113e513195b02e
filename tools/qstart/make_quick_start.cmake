# cmake -DGAME=<kv0001> -DDATA=<data folder> -DSETUP=<auto-setup file> -DNAME=<game name>
#       -DOUT=<quick-start folder> -DSCRATCH=<work folder> -P make_quick_start.cmake
# Runs the game headless in a folder of its own whose quick_start.cfg names the one
# auto-setup file, with preferences of its own, so that nothing of the player's is read or
# written; the game saves "<NAME>.qst" into OUT and ends.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/setups" "${SCRATCH}/prefs" "${OUT}")
file(REMOVE "${OUT}/${NAME}.qst")
configure_file("${SETUP}" "${SCRATCH}/setups/${NAME}.cfg" COPYONLY)
file(WRITE "${SCRATCH}/quick_start.cfg" "AUTO_SETUP=setups/*.cfg\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=KV3_PICTURES --unset=KV3_SOUNDS --unset=KV_SCRIPT KV_HEADLESS=1
          "KV3_PREFS=${SCRATCH}/prefs" "KV3_DATA=${DATA}" "QM_DATA=${DATA}" "KV3_TACTICS=${DATA}" "KV3_QSTART=${OUT}"
          "${GAME}" -nosound
  WORKING_DIRECTORY "${SCRATCH}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
# A headless run logs its boxes and goes on; a box here means a game not worth shipping.
if(NOT result EQUAL 0 OR NOT EXISTS "${OUT}/${NAME}.qst" OR output MATCHES "\\[[^]]*Error[^]]*\\]")
  file(REMOVE "${OUT}/${NAME}.qst")
  message(FATAL_ERROR "The quick-start game '${NAME}' was not built (exit ${result}):\n${output}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
