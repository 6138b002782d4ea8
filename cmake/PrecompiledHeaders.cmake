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

    # Hashing some hundred megabytes for every source file would make a cache hit half as slow as compiling, so ccache
    # is given a checksum to hash instead.
    set(header CMakeFiles/${name}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION})
    add_custom_command(OUTPUT ${header}.sum COMMAND ${CMAKE_COMMAND} -E md5sum ${header} > ${header}.sum
                       DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${header})
    add_custom_target(${name}_checksum DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${header}.sum)
endfunction()

function(velk_use_precompiled_headers target name)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${name})
        add_dependencies(${target} ${name}_checksum)
    endif()
endfunction()

velk_precompile_headers(precompiled_headers ${velkStandardHeaders})
