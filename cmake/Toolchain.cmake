# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")

find_package(Threads REQUIRED)

# Peers compare float bit patterns, so no multiply-add may be fused.
add_compile_options(-ffp-contract=off)
# Nor may a rounding be lost: when g++ 12 vectorises a conversion from double to float and back, it drops both steps.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-tree-vectorize>)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(VELK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(VELK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -g1)
    add_link_options(${sanitizers})
endif()

if(VELK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Clang's precompiled headers hold absolute paths, so checkouts could not share them through ccache. Going without
# also makes its builds the ones that notice a missing include.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # With relative paths, all checkouts share one cache. The other settings let it work with a precompiled header.
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
foreach(linker mold lld)
    check_linker_flag(CXX -fuse-ld=${linker} VELK_HAS_LINKER_${linker})
    if(VELK_HAS_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()

# A program with debug information is mostly that information: compressed, each test program takes a third of the
# disk, and the debuggers and the sanitizers' symbolizer read it as it is.
if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
    check_linker_flag(CXX LINKER:--compress-debug-sections=zlib VELK_CAN_COMPRESS_DEBUG_SECTIONS)
    if(VELK_CAN_COMPRESS_DEBUG_SECTIONS)
        add_link_options(LINKER:--compress-debug-sections=zlib)
    endif()
endif()

# Loading shared libraries takes longer than converting a small file, so an optimised program needs none. A program
# that opens a window links the desktop's libraries as they are installed: SDL loads its video and sound drivers when
# it starts, which a static program cannot do.
function(velk_link_for_fast_start program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED_DESKTOP" "" "")
    if(NOT CMAKE_BUILD_TYPE STREQUAL Release OR VELK_SANITIZE)
        return()
    endif()
    target_link_options(${program} PRIVATE LINKER:--gc-sections)
    check_linker_flag(CXX -static VELK_CAN_LINK_STATICALLY)
    if(VELK_CAN_LINK_STATICALLY AND NOT arg_SHARED_DESKTOP)
        target_link_options(${program} PRIVATE -static)
    endif()
endfunction()
