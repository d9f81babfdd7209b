# Strict warnings for the project's own targets; Qt's headers come in as system headers. Warnings
# fail the build unless a packager switches that off (-DANIMATION_WARNINGS_AS_ERRORS=OFF, or
# CMake's own --compile-no-warning-as-error).
option(ANIMATION_WARNINGS_AS_ERRORS "Treat compiler warnings in the project's own targets as errors" ON)

function(animation_strict_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${ANIMATION_WARNINGS_AS_ERRORS})
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_URL_CAST_FROM_STRING
        QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
endfunction()
