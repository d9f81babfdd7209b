# Translation catalogues: Qt Linguist's .ts files, compiled to .qm by lrelease at build time.
#
#   animation_add_translations(<target> TS_FILES <files...> SOURCES <dirs or files...>
#                              [ALIAS <function>+=<alias>])
#
# builds the .qm files of TS_FILES into ANIMATION_TRANSLATIONS_BUILD_DIR (a target <target> that
# everything builds), installs them into ANIMATION_TRANSLATIONS_INSTALL_DIR, and adds
# <target>-update to the maintainer target update-translations, which runs lupdate over SOURCES
# and brings the .ts files in the source tree up to date:
#   cmake --build build --target update-translations
#
# ALIAS lets lupdate read <alias> as <function> for this catalogue only: one table can then carry
# texts for two catalogues, each marked with the alias only its own catalogue knows.
#
# The Linguist tools are those of the Qt the project builds with (ANIMATION_QT_MAJOR, 5 or 6).

include(GNUInstallDirs)

find_package(Qt${ANIMATION_QT_MAJOR} REQUIRED COMPONENTS LinguistTools)

# The programs look for the catalogues in "translations" next to themselves (the build tree, as
# the plug-in directory) and in the data directory relative to their installed place.
set(ANIMATION_TRANSLATIONS_BUILD_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
set(ANIMATION_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/animationtext/translations)
file(RELATIVE_PATH ANIMATION_TRANSLATIONS_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/animationtext/translations)

if(NOT TARGET update-translations)
    add_custom_target(update-translations)
endif()

function(animation_add_translations target)
    cmake_parse_arguments(ARG "" "ALIAS" "TS_FILES;SOURCES" ${ARGN})
    set(ts_files)
    foreach(ts IN LISTS ARG_TS_FILES)
        get_filename_component(ts ${ts} ABSOLUTE)
        list(APPEND ts_files ${ts})
    endforeach()
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${ANIMATION_TRANSLATIONS_BUILD_DIR})
    cmake_language(CALL qt${ANIMATION_QT_MAJOR}_add_translation qm_files ${ts_files} OPTIONS -silent)
    add_custom_target(${target} ALL DEPENDS ${qm_files})
    install(FILES ${qm_files} DESTINATION ${ANIMATION_TRANSLATIONS_INSTALL_DIR})

    set(sources)
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(source ${source} ABSOLUTE)
        list(APPEND sources ${source})
    endforeach()
    set(alias_options)
    if(ARG_ALIAS)
        set(alias_options -tr-function-alias ${ARG_ALIAS})
    endif()
    # No line numbers in the catalogues: an edit elsewhere in a file leaves them unchanged. The
    # include paths let lupdate read the classes' headers.
    add_custom_target(${target}-update
        COMMAND Qt${ANIMATION_QT_MAJOR}::lupdate -silent -locations none -no-obsolete -extensions cpp,h
            -I ${PROJECT_SOURCE_DIR} -I ${PROJECT_SOURCE_DIR}/host ${alias_options} ${sources} -ts ${ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Extracting the texts of ${target} into its .ts files"
        VERBATIM)
    add_dependencies(update-translations ${target}-update)
    # For the suite that checks the catalogues against the sources:
    # "ts,ts,...|source,source,...|alias".
    string(JOIN "," ts_list ${ts_files})
    string(JOIN "," source_list ${sources})
    set_property(GLOBAL APPEND PROPERTY ANIMATION_TRANSLATION_CATALOGUES
        "${ts_list}|${source_list}|${ARG_ALIAS}")
endfunction()
