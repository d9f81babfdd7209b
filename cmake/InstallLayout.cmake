# Where everything goes when installed (cmake --install, the Debian package), under GNUInstallDirs:
#   bin/                                    animtext-render, animtext-editor, animtext-framedump
#   lib/<multiarch>/                        the host kit's libraries, librcommon and libMainWindowRender
#   lib/<multiarch>/animationtext/plugins/  the plug-in module
#   lib/<multiarch>/cmake/AnimationTextHost/ the host kit's CMake package (the SDK)
#   include/animationtext/                  the host kit's and the interfaces' headers
#   share/animationtext/                    the neon GIFs (neon_gif_background/) and the catalogues
#   share/man/man1/, share/bash-completion/ the manual pages, the completion
# The libraries go to lib/<multiarch> whatever the prefix, as Debian keeps them. Every program and
# the host kit find the rest from their own place (the paths below, relative), so a staged
# installation works where it lies. The programs find the host kit's libraries through their
# RPATH, $ORIGIN/../lib/<multiarch>.

if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)

set(ANIMATION_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/animationtext/plugins)
set(ANIMATION_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/animationtext)
set(ANIMATION_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/animationtext)
set(ANIMATION_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/AnimationTextHost)

function(animation_relative_path variable from to)
    file(RELATIVE_PATH path ${CMAKE_INSTALL_PREFIX}/${from} ${CMAKE_INSTALL_PREFIX}/${to})
    if(path STREQUAL "")
        set(path .)
    endif()
    set(${variable} ${path} PARENT_SCOPE)
endfunction()
animation_relative_path(ANIMATION_PLUGINS_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${ANIMATION_INSTALL_PLUGINDIR})
animation_relative_path(ANIMATION_PLUGINS_FROM_LIBDIR ${CMAKE_INSTALL_LIBDIR} ${ANIMATION_INSTALL_PLUGINDIR})
animation_relative_path(ANIMATION_DATA_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${ANIMATION_INSTALL_DATADIR})
animation_relative_path(ANIMATION_DATA_FROM_LIBDIR ${CMAKE_INSTALL_LIBDIR} ${ANIMATION_INSTALL_DATADIR})
animation_relative_path(ANIMATION_LIBDIR_FROM_BINDIR ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR})
animation_relative_path(ANIMATION_LIBDIR_FROM_PLUGINDIR ${ANIMATION_INSTALL_PLUGINDIR} ${CMAKE_INSTALL_LIBDIR})

# Installed programs find the host kit's libraries beside them; the plug-in module finds them from
# its directory too, for a host that loads it without having linked them.
set(CMAKE_INSTALL_RPATH "$ORIGIN/${ANIMATION_LIBDIR_FROM_BINDIR}")
set(ANIMATION_PLUGIN_INSTALL_RPATH "$ORIGIN/${ANIMATION_LIBDIR_FROM_PLUGINDIR}")
