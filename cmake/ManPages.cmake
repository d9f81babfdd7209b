# Manual pages are written by hand in groff and installed compressed, as Debian keeps them:
#   animation_install_man_page(<page.1> [COMPONENT <component>])
# gzip -n leaves the name and time out of the compressed file, so that a build is reproducible.
find_program(ANIMATION_GZIP gzip REQUIRED)
add_custom_target(man-pages ALL)

function(animation_install_man_page page)
    cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
    get_filename_component(source ${page} ABSOLUTE)
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[0-9]$" section ${name})
    set(compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND ${ANIMATION_GZIP} -9 -n -c ${source} > ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing the manual page ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${name} id)
    add_custom_target(man-page-${id} DEPENDS ${compressed})
    add_dependencies(man-pages man-page-${id})
    if(NOT ARG_COMPONENT)
        set(ARG_COMPONENT ${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME})
    endif()
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${ARG_COMPONENT})
endfunction()
