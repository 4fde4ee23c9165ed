# Compiler settings shared by every target of the project.
add_library(varnmoor_options INTERFACE)
target_compile_options(varnmoor_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-unused-parameter)
if(VARNMOOR_WERROR)
    target_compile_options(varnmoor_options INTERFACE -Werror)
endif()
if(VARNMOOR_SANITIZE)
    # At -O1, as AddressSanitizer advises: the same checks, and the tests run several times
    # faster than at -O0 (inlining is light enough that reports still point at the right lines).
    target_compile_options(varnmoor_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1)
    target_link_options(varnmoor_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(varnmoor_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# varnmoor_add_library(NAME GLOBS... [EXCLUDE regex] [DEPS targets...])
# A static library made of every .cpp matching the globs (in subfolders too), less the paths
# matching EXCLUDE; an empty one becomes an interface library so that folders can be filled in
# one at a time.
function(varnmoor_add_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "GLOBS;DEPS" ${ARGN})
    set(sources)
    foreach(pattern IN LISTS ARG_GLOBS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE AND sources)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC varnmoor_options ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE varnmoor_options ${ARG_DEPS})
    endif()
endfunction()
