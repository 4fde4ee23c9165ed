# Configures, builds and runs the fuzz folder with clang in its own build folder, for builds of
# the game made with another compiler. Called as a CTest test with SOURCE, BUILD, CLANGXX, CTEST
# and LAUNCHER (the compiler launcher, may be empty).
foreach(step IN ITEMS configure build test)
    if(step STREQUAL "configure")
        set(command ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja
            -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
            -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
    elseif(step STREQUAL "build")
        set(command ${CMAKE_COMMAND} --build ${BUILD} -j 3)
    else()
        set(command ${CTEST} --test-dir ${BUILD} --output-on-failure)
    endif()
    # Flags meant for the main compiler must not reach clang.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=LDFLAGS ${command}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "fuzz sub-build: ${step} failed (${result})")
    endif()
endforeach()
