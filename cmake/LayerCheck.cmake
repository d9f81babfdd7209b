# The layers, kept by the build: before a target compiles, its folders' includes are checked, and
# a file that reaches into a layer above fails the build with the include named.
#
#   animation_check_layers(<target>
#       WIDGET_FREE <folder>...       folders that include no widget header
#       WIDGET_FOLDERS <folder>...    folders whose headers are widget headers (the UI library)
#       WIDGET_HEADERS <file>...      further widget headers (the host's font box)
#       NO_INCLUDES <from>:<to>...    no file in folder <from> includes a header of folder <to>)
#
# Qt Widgets' own headers count as widget headers by name (<QWidget>, <qwidget.h>,
# <QtWidgets/QWidget>). The target itself gets no Qt Widgets include path, so such an include does
# not compile there either; the check also names the includes that would compile through another
# path.
set(ANIMATION_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

function(animation_check_layers target)
    cmake_parse_arguments(ARG "" "" "WIDGET_FREE;WIDGET_FOLDERS;WIDGET_HEADERS;NO_INCLUDES" ${ARGN})

    set(widget_names)
    foreach(dir IN LISTS Qt${ANIMATION_QT_MAJOR}Widgets_INCLUDE_DIRS)
        if(dir MATCHES "/QtWidgets/?$")
            file(GLOB names RELATIVE ${dir} ${dir}/*)
            list(APPEND widget_names ${names})
        endif()
    endforeach()
    foreach(folder IN LISTS ARG_WIDGET_FOLDERS)
        file(GLOB names RELATIVE ${PROJECT_SOURCE_DIR}/${folder} CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND widget_names ${names})
    endforeach()
    foreach(header IN LISTS ARG_WIDGET_HEADERS)
        get_filename_component(name ${header} NAME)
        list(APPEND widget_names ${name})
    endforeach()

    set(checked)
    set(config "set(ROOT \"${PROJECT_SOURCE_DIR}\")\n")
    string(APPEND config "set(WIDGET_FREE \"${ARG_WIDGET_FREE}\")\n")
    string(APPEND config "set(WIDGET_NAMES \"${widget_names}\")\n")
    string(APPEND config "set(NO_INCLUDES \"${ARG_NO_INCLUDES}\")\n")
    foreach(folder IN LISTS ARG_WIDGET_FREE)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND checked ${files})
    endforeach()
    foreach(rule IN LISTS ARG_NO_INCLUDES)
        string(REPLACE ":" ";" pair ${rule})
        list(GET pair 0 from)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${from}/*.h
            ${PROJECT_SOURCE_DIR}/${from}/*.cpp)
        list(APPEND checked ${files})
    endforeach()
    list(REMOVE_DUPLICATES checked)

    set(config_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.cmake)
    file(CONFIGURE OUTPUT ${config_file} CONTENT "${config}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DCONFIG=${config_file} -P ${ANIMATION_LAYER_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${checked} ${config_file} ${ANIMATION_LAYER_SCRIPT}
        COMMENT "Checking the includes of ${target}'s layers"
        VERBATIM)
    add_custom_target(${target}_layers DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layers)
endfunction()
