# One static library per layer, globbed from its folders, so that adding a file touches no list.

set(velkStandardHeaders
    <algorithm> <array> <bit> <cmath> <cstdint> <functional> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <utility> <vector>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled_headers OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled_headers PRIVATE ${velkStandardHeaders})

# Sets `result` to the source files below the given folders of the current directory.
function(velk_glob_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velk_library(<name> FOLDERS <folder>... [ONLY <regex>] [EXCEPT <regex>] USES <library>...)
function(velk_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ONLY;EXCEPT" "FOLDERS;USES")
    velk_glob_sources(sources ${arg_FOLDERS})
    if(arg_ONLY)
        list(FILTER sources INCLUDE REGEX ${arg_ONLY})
    endif()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()

    if(sources)
        add_library(${name} STATIC ${sources})
        target_precompile_headers(${name} REUSE_FROM precompiled_headers)
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} ${scope} ${arg_USES})
endfunction()
