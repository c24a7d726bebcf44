# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# The same code generation for libraries and programs lets them share one precompiled header.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(CMAKE_UNITY_BUILD)
    # It takes every file of a unity build for a header.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
add_compile_definitions(QT_NO_KEYWORDS)

if(SOLVIRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness admits precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The code that runs before the menu shows lies together, in the order of cmake/startup-order.txt (written by
# tools/bench/startup-order.py). The kernel maps a program's code in blocks of 64 KiB around each page that is read,
# and start-up code spread through the whole program made all of it resident. The list ends with the compiled QML of
# every file and the resources' tables, which then lie in blocks of their own, apart from the data that start-up does
# not read. Of the linkers, lld reads such a list; names that the code no longer has are passed over, and new code that
# runs at start-up lies where it falls.
string(APPEND CMAKE_CXX_FLAGS " -ffunction-sections")
#
# The loader reads a program's whole relocation table at start, and it stays resident: 40,000 entries of 24 bytes, most
# of them relative (a pointer in the program's tables to the program itself). Packed, those take a few kilobytes. The
# C library of Debian 12 reads packed relocations only from a program that asks for them by version, which lld adds
# from version 15 on; the compiler finds the newer lld through a folder of its own, where it is named `ld.lld`.
find_program(LLD_LINKER NAMES ld.lld-16 ld.lld-15 ld.lld)
find_program(MOLD mold)
if(LLD_LINKER)
    execute_process(COMMAND ${LLD_LINKER} --version OUTPUT_VARIABLE LLD_VERSION)
    string(REGEX MATCH "LLD ([0-9]+)" LLD_VERSION "${LLD_VERSION}")
    set(LINKER_FOLDER ${CMAKE_BINARY_DIR}/linker)
    file(MAKE_DIRECTORY ${LINKER_FOLDER})
    file(CREATE_LINK ${LLD_LINKER} ${LINKER_FOLDER}/ld.lld SYMBOLIC)
    add_link_options(-fuse-ld=lld -B${LINKER_FOLDER}/
                     LINKER:--symbol-ordering-file=${CMAKE_CURRENT_LIST_DIR}/startup-order.txt
                     LINKER:--no-warn-symbol-ordering)
    if(CMAKE_MATCH_1 GREATER_EQUAL 15)
        add_link_options(LINKER:-z,pack-relative-relocs)
    endif()
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
