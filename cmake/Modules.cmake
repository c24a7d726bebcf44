set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
# The modules whose QML bindings are compiled to C++ besides byte code.
set(SOLVIRA_QML_TO_CPP Ui)
# A file with no code, for a library whose every source is left out.
set(SOLVIRA_NOTHING ${CMAKE_CURRENT_LIST_DIR}/Nothing.cpp)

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
    # Each QML file is compiled at build time, so that no scene compiles QML when it first loads. Qt's run-time cache
    # cannot stand in for this: it checks a file's dependencies on other QML types of a module by a checksum that it
    # cannot compute for them, and so compiles such a file again in every run.
    # The kit's bindings, which every scene makes many times over, are compiled to C++ as well, wherever qmlcachegen
    # can see their types (it sees our modules' types through the folder they are written to). Every other module is
    # compiled to byte code alone: its C++ would buy about one per cent of a load, and cost memory and build time.
    if(NOT name IN_LIST SOLVIRA_QML_TO_CPP)
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()
    qt_add_qml_module(${target} URI Solvira.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES QtQuick ${imports} SOURCES ${sources} QML_FILES ${scenes})
    target_precompile_headers(${target} REUSE_FROM common)
    solvira_compile_by_folder(${target} ${sources})
    # The module's QML sources go into the one tree of them all (solvira_embed_qml_sources).
    if(TARGET ${target}_resources_2)
        get_target_property(embedded ${target}_resources_2 SOURCES)
        if(embedded MATCHES "_raw_qml_")
            set_target_properties(${target}_resources_2 PROPERTIES SOURCES ${SOLVIRA_NOTHING})
            set_property(GLOBAL APPEND PROPERTY SOLVIRA_QML_MODULES ${target})
            foreach(scene IN LISTS scenes)
                cmake_path(GET scene FILENAME alias)
                set_property(GLOBAL APPEND PROPERTY SOLVIRA_QML_SOURCES_${target} "<file alias=\"${alias}\">${scene}</file>")
            endforeach()
            set_property(GLOBAL PROPERTY SOLVIRA_QML_PREFIX_${target} /qt/qml/Solvira/${name})
        endif()
    endif()
endfunction()

# solvira_embed_qml_sources(<module>)
#
# Embeds the QML sources of every module in one tree of resources, carried by the given module, which every program
# links. Each QML file is compiled at build time and found by its address among the compiled units, so that its source
# is read only if its compiled unit is turned away (by another version of Qt). Every look-up of a resource path walks
# every tree of resources in the program, and one tree per module made these nearly half of them.
function(solvira_embed_qml_sources carrier)
    get_property(modules GLOBAL PROPERTY SOLVIRA_QML_MODULES)
    set(listing "<RCC>\n")
    foreach(module IN LISTS modules)
        get_property(prefix GLOBAL PROPERTY SOLVIRA_QML_PREFIX_${module})
        get_property(files GLOBAL PROPERTY SOLVIRA_QML_SOURCES_${module})
        list(JOIN files "\n    " files)
        string(APPEND listing "  <qresource prefix=\"${prefix}\">\n    ${files}\n  </qresource>\n")
    endforeach()
    string(APPEND listing "</RCC>\n")
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/qml_sources.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${listing}" @ONLY)
    qt_add_resources(compiled ${qrc})
    # Its tables, which every look-up reads, in sections apart from the sources, so that the linker lays them with the
    # other modules' tables (cmake/startup-order.txt) and the sources, never read, stay on the disk.
    set_source_files_properties(${compiled} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS -fdata-sections)
    set_target_properties(${carrier}_resources_2 PROPERTIES SOURCES ${compiled})
endfunction()
