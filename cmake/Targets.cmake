set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Collects the files below the current folder that match the patterns.
function(tessaron_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Gives a target a precompiled header of its own.
function(tessaron_library_pch target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <functional> <map> <memory> <optional> <string> <vector> ${ARGN})
endfunction()

# An empty library whose precompiled header other targets reuse.
function(tessaron_shared_pch target)
    add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Quick)
    tessaron_library_pch(${target} <array> <coroutine> <deque> <mutex> <set> <span> <variant>
        <QColor> <QDateTime> <QImage> <QPointer> <QQmlComponent> <QQuickItem> <QUrl> <QVector3D> <QtQml/qqml.h>
        <QtQml/qqmlprivate.h> ${ARGN})
endfunction()

# Makes the current folder the library tessaron_<name> and the QML module Tessaron.<module>.
function(tessaron_module name module)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;IMPORTS")
    set(target tessaron_${name})
    tessaron_glob(sources *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    tessaron_glob(scenes *.qml)

    # Sub-folders are for readers; to QML a module is flat.
    foreach(scene IN LISTS scenes)
        cmake_path(GET scene FILENAME alias)
        set_source_files_properties(${scene} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${scene} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${scene} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # moc looks for new headers only after a CMake file has changed, so the list of sources is made one.
    file(CONFIGURE OUTPUT Sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/Sources.cmake)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_LINKS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM tessaron_pch)

    # AUTOMOC watches only the files that it knew at its last run, so it would miss a new header.
    if(NOT "${sources}" STREQUAL "${TESSARON_SOURCES_OF_${name}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(TESSARON_SOURCES_OF_${name} "${sources}" CACHE INTERNAL "")
    endif()

    # The generated type registration includes each header by its bare name.
    set(folders ${sources})
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    list(TRANSFORM arg_IMPORTS PREPEND Tessaron.)
    qt_add_qml_module(${target} URI Tessaron.${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/Tessaron/${module}
        DEPENDENCIES QtQuick ${arg_IMPORTS} QML_FILES ${scenes})
    target_precompile_headers(${target}plugin REUSE_FROM tessaron_pch)
endfunction()
