# ANIMATION_FUZZING: the build for fuzzing and for the sanitizer stage of the tests. Everything is
# compiled by clang with AddressSanitizer and UndefinedBehaviorSanitizer (any report ends the
# process) and with libFuzzer's coverage, and the fuzz targets are built as fuzzers
# (tests/fuzz). scripts/sanitize.sh configures it.
option(ANIMATION_FUZZING "Build with clang's ASan, UBSan and libFuzzer, and the fuzz targets" OFF)
if(ANIMATION_FUZZING)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ANIMATION_FUZZING needs clang (-DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
