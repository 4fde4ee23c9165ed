# The layering check: every #include "..." of a source under ${ROOT}/src must follow the floors
# below, in whatever form it is written ("core/x.h", "x.h" beside the file, "../core/x.h").
# Run as: cmake -DROOT=<tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)

# Each file belongs to one area: a platform subfolder, a logic/ or orders/ subfolder of a screens
# folder, a top folder of src/, or the program itself (files directly in src/).
#
# The rules tier, bottom floor first. A folder may include the folders below it, never one above:
#   core            the Game and its state, records, numbers, dice, messages, views, files' text
#   campaign        the weekly rules
#   map/logic       what the maps show: icons, marks, routes drawn, the raid shown, the pointer
#   simulation      the night's rules, which tell the maps what changed as they go
#   panels/logic    what the panels show and the orders given through them, the fighters' orders
#   map/orders      the orders given on the map and the raid planner
#   opponent        the computer, which gives its orders through the procedures below it
#   devtools/logic  the developer windows' rules
#   game            the game's flow: new game, load, the pulse, leaving planning, the weekly turn
#   network         the message dispatcher, the transfer and the replay, on top of everything
set(rules core campaign map/logic simulation panels/logic map/orders opponent devtools/logic game
    network)
# The screens tier, bottom first, on top of the whole rules tier and platform.
set(screens frontend devtools map panels)
set(platform_areas platform/files platform/render platform/resources platform/ui
    platform/backend platform/audio platform/shell platform/net platform/video)

# What each platform area may include besides itself.
set(allowed_platform/files "")
set(allowed_platform/render platform/files)
set(allowed_platform/resources platform/files platform/render platform/ui)
set(allowed_platform/ui platform/files platform/render platform/backend)
set(allowed_platform/backend platform/files platform/render platform/ui)
set(allowed_platform/audio platform/files)
set(allowed_platform/shell platform/files)
set(allowed_platform/net "")
set(allowed_platform/video platform/files platform/render)
# Each rules floor: the floors below it, and the platform's files, sound and network; never a
# window.
set(below "")
foreach(area IN LISTS rules)
    set(allowed_${area} ${below} platform/files platform/audio platform/net)
    list(APPEND below ${area})
endforeach()
# Each screens floor: the rules, the screens below it and the whole platform.
set(below "")
foreach(area IN LISTS screens)
    set(allowed_${area} ${rules} ${below} ${platform_areas})
    list(APPEND below ${area})
endforeach()
set(allowed_program ${rules} ${screens} ${platform_areas})

# The area of a path relative to src/; empty for a path outside every known area.
function(area_of relative out)
    set(area "")
    if(relative MATCHES "^platform/([a-z_]+)/")
        set(area "platform/${CMAKE_MATCH_1}")
    elseif(relative MATCHES "^(map|panels|devtools)/logic/")
        set(area "${CMAKE_MATCH_1}/logic")
    elseif(relative MATCHES "^map/orders/")
        set(area "map/orders")
    elseif(relative MATCHES "^([a-z_]+)/")
        set(area "${CMAKE_MATCH_1}")
    elseif(NOT relative MATCHES "/")
        set(area "program")
    endif()
    list(APPEND known ${rules} ${screens} ${platform_areas} program)
    if(NOT area IN_LIST known)
        set(area "")
    endif()
    set(${out} "${area}" PARENT_SCOPE)
endfunction()

set(src ${ROOT}/src)
file(GLOB_RECURSE files ${src}/*.h ${src}/*.cpp)
list(LENGTH files checked)
set(bad "")
set(edges "")
foreach(f IN LISTS files)
    file(RELATIVE_PATH from_relative ${src} ${f})
    area_of("${from_relative}" from)
    if(from STREQUAL "")
        list(APPEND bad "${from_relative}: in no known folder")
        continue()
    endif()
    get_filename_component(dir ${f} DIRECTORY)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
        # Beside the file or below it ("x.h", "../core/x.h") when that file exists, else from src/.
        if(EXISTS ${dir}/${target} OR target MATCHES "^\\.")
            get_filename_component(resolved ${dir}/${target} ABSOLUTE)
        else()
            get_filename_component(resolved ${src}/${target} ABSOLUTE)
        endif()
        file(RELATIVE_PATH to_relative ${src} ${resolved})
        if(to_relative MATCHES "^\\.\\.")
            list(APPEND bad "${from_relative}: \"${target}\" leaves src/")
            continue()
        endif()
        area_of("${to_relative}" to)
        if(to STREQUAL "")
            list(APPEND bad "${from_relative}: \"${target}\" is in no known folder")
            continue()
        endif()
        if(to STREQUAL from)
            continue()
        endif()
        list(APPEND edges "${from}>${to}")
        if(NOT to IN_LIST allowed_${from})
            list(APPEND bad "${from_relative}: ${from} may not include ${to} (\"${target}\")")
        endif()
    endforeach()
endforeach()

# Two game folders that include each other would have no floor between them, whatever the table
# says.
list(REMOVE_DUPLICATES edges)
set(pairs 0)
foreach(edge IN LISTS edges)
    string(REPLACE ">" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(from MATCHES "^platform/" OR to MATCHES "^platform/")
        continue()
    endif()
    if("${to}>${from}" IN_LIST edges AND from STRLESS to)
        list(APPEND bad "${from} and ${to} include each other")
        math(EXPR pairs "${pairs} + 1")
    endif()
endforeach()

if(bad)
    list(JOIN bad "\n  " report)
    message(FATAL_ERROR
        "layering broken (${checked} files checked, ${pairs} folder pairs both ways):\n  ${report}")
endif()
message(STATUS "layering ok (${checked} files checked, 0 folder pairs both ways)")
