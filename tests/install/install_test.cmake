# Installs the build into a fresh prefix, gives the installed assets a room
# that the source tree lacks, and runs the installed game from another
# folder: it must find that room in its own assets, and OSKARA_ASSETS must
# still point it elsewhere. Run by CTest with -DBUILD=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix"
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(game "${WORK}/prefix/bin/oskara")
set(rooms "${WORK}/prefix/share/oskara/assets/rooms")
if(NOT EXISTS "${game}" OR NOT EXISTS "${rooms}/order.txt")
    message(FATAL_ERROR "the game or its rooms were not installed")
endif()
file(COPY_FILE "${rooms}/DEATH.tmj" "${rooms}/ONLYINSTALLED.tmj")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=OSKARA_ASSETS
    "${game}" --headless --room ONLYINSTALLED --frames 2
    WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE ran ERROR_VARIABLE err)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the installed game did not run from its own assets: ${err}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "OSKARA_ASSETS=${SOURCE}/assets"
    "${game}" --headless --room ONLYINSTALLED --frames 2
    WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE overridden ERROR_QUIET)
if(overridden EQUAL 0)
    message(FATAL_ERROR "OSKARA_ASSETS did not take the place of the installed assets")
endif()
file(REMOVE_RECURSE "${WORK}")
