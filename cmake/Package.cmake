# The Debian package: cpack -G DEB in the build directory makes animationtext_<version>_<arch>.deb
# of everything installed, under /usr. Its dependencies are computed from the libraries the
# binaries link (dpkg-shlibdeps, from dpkg-dev), besides the fonts the programs draw with.
set(CPACK_PACKAGE_NAME animationtext)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Animation developers <animation@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rich-text animation plug-in for LED screen programs, its renderer and editor")
set(CPACK_PACKAGE_DESCRIPTION "The Animation content plug-in for editors of LED display programs, with
the host kit that runs it without such an editor: animtext-render renders programs to GIF, WebP,
video or PNG files, animtext-editor edits them. Also the host kit's headers and CMake package
(find_package(AnimationTextHost)) for host developers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The host kit's libraries are public: the package says which versions of it a host may link.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
if(ANIMATION_QT_MAJOR STREQUAL "6")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n")
endif()
include(CPack)
