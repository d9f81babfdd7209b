# The hardening Debian builds its packages with: stack protector, fortified libc calls where the
# compiler optimizes, read-only relocations bound at load time (bindnow). Off for the sanitizer
# and fuzzing build, whose run-time checks replace the fortified calls. ANIMATION_HARDENING=OFF
# leaves the flags to a packager's own.
option(ANIMATION_HARDENING "Build with stack protector, _FORTIFY_SOURCE and bindnow" ON)
if(ANIMATION_HARDENING AND NOT ANIMATION_FUZZING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-fstack-protector-strong
                        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
