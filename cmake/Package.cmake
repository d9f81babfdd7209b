# The Debian packages: cpack -G DEB in the build directory makes them from what the build installs,
# split as Debian splits a library's packages:
#   animationtext          the programs, the plug-in module, their data and manual pages
#   librcommon1            the host kit's framework library (soname librcommon.so.1)
#   libmainwindowrender1   its display window library (soname libMainWindowRender.so.1)
#   animationtext-dev      the SDK: headers, the libraries' link names and the CMake package
# Each package carries the copyright file and the changelog in /usr/share/doc/<package>/; the
# library packages run ldconfig through dpkg's trigger, not maintainer scripts. Dependencies on
# other libraries are computed from the binaries (dpkg-shlibdeps, from dpkg-dev); the host kit's
# own are named with the version they were built together with.
set(ANIMATION_PACKAGES animationtext librcommon1 libmainwindowrender1 animationtext-dev)
set(ANIMATION_PACKAGE_COMPONENTS programs librcommon1 libmainwindowrender1 dev)

foreach(package component IN ZIP_LISTS ANIMATION_PACKAGES ANIMATION_PACKAGE_COMPONENTS)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND ${ANIMATION_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog
            > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the packages' changelog"
    VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)

set(CPACK_PACKAGE_NAME animationtext)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Animation developers <maintainers@users.noreply.c-seed-bb7e8d94.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${ANIMATION_PACKAGE_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library packages declare their libraries (shlibs), so that a host package built against
# them depends on them.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/RemoveLdconfigScripts.cmake)
# The programs link the host kit's libraries from the build tree: dpkg-shlibdeps takes them as
# known there, and the packages name them below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)
set(host_kit "librcommon1 (= ${PROJECT_VERSION}), libmainwindowrender1 (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME animationtext)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${host_kit}, fonts-dejavu-core")
# The scripts beyond Latin, Greek and Cyrillic: Chinese, Japanese and Korean, Devanagari, and
# symbols and emoji as outlines.
set(recommends "fonts-dejavu-extra, fonts-wqy-microhei, fonts-lohit-deva, fonts-symbola")
if(ANIMATION_QT_MAJOR STREQUAL "6")
    string(APPEND recommends ", qt6-translations-l10n")
else()
    string(APPEND recommends ", qttranslations5-l10n")
endif()
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "${recommends}")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "rich-text animation plug-in for LED screen programs
The Animation content plug-in for editors of LED display programs, with the
programs that run it without such an editor: animtext-render renders
programs to GIF, WebP, video or PNG files, animtext-editor edits and plays
them, animtext-play plays them live on LED signs over DDP, E1.31 and
Art-Net, animtext-framedump writes an item's frames for inspection.")

foreach(library rcommon mainwindowrender)
    string(TOUPPER lib${library}1 component)
    set(CPACK_DEBIAN_${component}_PACKAGE_NAME lib${library}1)
    set(CPACK_DEBIAN_${component}_PACKAGE_SECTION libs)
    # The loader's cache is brought up to date by dpkg's trigger.
    set(CPACK_DEBIAN_${component}_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers)
endforeach()
set(CPACK_DEBIAN_LIBRCOMMON1_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_LIBMAINWINDOWRENDER1_PACKAGE_DEPENDS "librcommon1 (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_LIBRCOMMON1_DESCRIPTION "host kit for LED screen program plug-ins - framework
The framework library of the Animation plug-in's host kit: nodes, the
program model, program files, configuration, the plug-in registry, neon
backgrounds and the GIF writer.")
set(CPACK_COMPONENT_LIBMAINWINDOWRENDER1_DESCRIPTION "host kit for LED screen program plug-ins - display window
The display window library of the Animation plug-in's host kit: it composes
the areas of a program into the screen a display controller shows.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME animationtext-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${host_kit}")
set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS "animationtext (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DEV_DESCRIPTION "host kit for LED screen program plug-ins - development files
The headers of the host kit's libraries and of the host interfaces, the
plug-in's named constants and a CMake package over them, for developers of
hosts that run the Animation plug-in: find_package(AnimationTextHost).")
include(CPack)
