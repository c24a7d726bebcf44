set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# Without this, moc cannot parse a header that reaches <coroutine>, <concepts> or <ranges> first.
find_file(QGLOBAL_H QtCore/qglobal.h PATH_SUFFIXES qt6 REQUIRED)
set(CMAKE_AUTOMOC_MOC_OPTIONS --include ${QGLOBAL_H})

# g++ spends seconds on Qt's templates in every file, precompiled or not. With CMAKE_UNITY_BUILD, the files of one folder
# are therefore compiled as one; their file-local names must differ.
function(solvira_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# solvira_module(<target> <QML name> <folder> [USES <module>...] [LIBRARIES <library>...])
#
# Makes a static library and the QML module Solvira.<QML name> from every .h, .cpp and .qml file under <folder>.
function(solvira_module target name folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "USES;LIBRARIES")
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.h ${root}/*.cpp)
    file(GLOB_RECURSE scenes CONFIGURE_DEPENDS ${root}/*.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    # A module's QML files lie side by side in the resources, whatever subfolder they come from.
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene FILENAME alias)
        file(STRINGS ${scene} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${scene} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${scene} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Type registration includes each header by its bare name.
    set(folders ${sources})
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)

    set(imports)
    foreach(used IN LISTS arg_USES)
        list(APPEND imports ${SOLVIRA_IMPORTS_${used}})
    endforeach()
    list(REMOVE_DUPLICATES imports)
    set(SOLVIRA_IMPORTS_${target} ${imports} Solvira.${name} PARENT_SCOPE)
    set(SOLVIRA_PLUGINS ${SOLVIRA_PLUGINS} ${target}plugin PARENT_SCOPE)

    # CMake does not run moc again for a header that was only added, which would leave its QML type unregistered.
    if(NOT "${sources}" STREQUAL "${SOLVIRA_SOURCES_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(SOLVIRA_SOURCES_${target} "${sources}" CACHE INTERNAL "")
    endif()

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PRIVATE ${folders})
    target_link_libraries(${target} PUBLIC common ${arg_USES} ${arg_LIBRARIES})
    # Each QML file is compiled to byte code at build time, so that no scene compiles QML when it first loads. Qt's
    # run-time cache cannot stand in for this: it checks a file's dependencies on other QML types of a module by a
    # checksum that it cannot compute for them, and so compiles such a file again in every run.
    # Byte code alone builds in a fraction of the time of the C++ that qmlcachegen would otherwise write.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI Solvira.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${imports} SOURCES ${sources} QML_FILES ${scenes})
    target_precompile_headers(${target} REUSE_FROM common)
    solvira_compile_by_folder(${target} ${sources})
    # The resources' tables, which every look-up of a resource file reads, in sections apart from the QML files, so that
    # the linker can lay them together (cmake/startup-order.txt): the compiled QML stands in for the source files, which
    # are never read. The module's qmldir, which is read, stays in one section with its tables and so lies among them;
    # apart, each qmldir made the 64 KiB of QML source files around it resident.
    if(TARGET ${target}_resources_2)
        target_compile_options(${target}_resources_2 PRIVATE -fdata-sections)
    endif()
endfunction()
