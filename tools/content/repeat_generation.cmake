# Runs the data generator into a fresh folder and compares each file with the build's copy.
# Arguments: GENERATOR, CONTENT (the tables), WORK (a scratch folder), EXPECTED (the build's
# Data folder).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GENERATOR} ${CONTENT} ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(name Aircraft.dat Events.dat start.qrv)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/Data/${name}
        ${EXPECTED}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${name} differs between two generations")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
