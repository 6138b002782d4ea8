# The standard headers are compiled once and shared by every target. The project's own headers change too often to join.

set(velkStandardHeaders
    <algorithm> <array> <bit> <cmath> <cstdint> <functional> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <utility> <vector>)

# velk_precompile_headers(<name> <header>...)
function(velk_precompile_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/Precompiled.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Precompiled.cpp)
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        return()
    endif()
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # Not through ccache, which would take the previous precompiled file for an input of the next.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")

    # ccache hashes this checksum of the headers' text in place of the precompiled file. That file is so large that a
    # cache hit would take half as long as compiling, and its bytes differ each time, so checkouts would share nothing.
    set(header CMakeFiles/${name}.dir/cmake_pch.hxx)
    set(precompiled ${CMAKE_CURRENT_BINARY_DIR}/${header}${CMAKE_PCH_EXTENSION})
    set(includeFolders $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    add_custom_command(OUTPUT ${precompiled}.sum
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -w -E -P -dD ${header} -o ${header}.ii
                "$<$<BOOL:${includeFolders}>:-I$<JOIN:${includeFolders},;-I>>"
        COMMAND ${CMAKE_COMMAND} -E md5sum ${header}.ii > ${precompiled}.sum
        DEPENDS ${precompiled} COMMAND_EXPAND_LISTS)
    add_custom_target(${name}_checksum DEPENDS ${precompiled}.sum)
endfunction()

function(velk_use_precompiled_headers target name)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${name})
        add_dependencies(${target} ${name}_checksum)
    endif()
endfunction()

velk_precompile_headers(precompiled_headers ${velkStandardHeaders})
