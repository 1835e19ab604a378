# Compiler and linker settings, the same for every target so that all share one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fwrapv -pthread)
add_compile_definitions(_GLIBCXX_ASSERTIONS _REENTRANT)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library on sound code (GCC bugs 105329, 105562, 107852).
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overread
                        -Wno-stringop-overflow)
endif()

set(KW_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(KW_SANITIZERS)
    # char is unsigned on 64-bit Arm, so the sanitizer builds also cover that difference.
    add_compile_options(-fsanitize=${KW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -funsigned-char)
    add_link_options(-fsanitize=${KW_SANITIZERS})
endif()

option(KW_FUZZ "Instrument for libFuzzer" OFF)
if(KW_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
