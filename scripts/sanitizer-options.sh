# Sourced by the scripts that run sanitized code: every report is fatal and shows its stack.
# Leaks at exit are not looked for: Qt's offscreen platform keeps its screen objects to the end.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
