# cmake -DCONFIG=<the core's layer configuration> -DCHECK=<CheckLayers.cmake> -P PlantedIncludes.cmake
#
# Copies the folders the configuration names into a temporary directory, runs the check there on
# the copy as it is (it must pass), then once per planted file (it must fail, naming that file,
# its line and the include, and nothing else). The temporary directory is removed either way.
cmake_minimum_required(VERSION 3.25)
include(${CONFIG}) # ROOT, WIDGET_FREE, WIDGET_NAMES, NO_INCLUDES

# Each case: "<folder>/<file>|<include line>|<what the check says of it>".
set(cases
    # The engine and the effects play the play value; the node is above them.
    "engine/Planted.cpp|#include \"RAnimationTextNode.h\"|engine/ includes RAnimationTextNode.h of node/"
    "engine/Planted.h|#include <node/OutlineCache.h>|engine/ includes node/OutlineCache.h of node/"
    "effects/Planted.cpp|#include \"RAnimationTextNode.h\"|effects/ includes RAnimationTextNode.h of node/"
    "effects/Planted.h|#include \"TextShaper.h\"|effects/ includes TextShaper.h of node/"
    # The play value is the bottom: it includes none of the folders above it.
    "play/Planted.cpp|#include \"PlayState.h\"|play/ includes PlayState.h of engine/"
    "play/Planted.cpp|#include \"EffectTable.h\"|play/ includes EffectTable.h of effects/"
    "play/Planted.cpp|#include \"PlayDurationCalculator.h\"|play/ includes PlayDurationCalculator.h of duration/"
    "play/Planted.h|#include \"RAnimationTextNode.h\"|play/ includes RAnimationTextNode.h of node/"
    # The play duration sits above the engine and the effects, below the node.
    "duration/Planted.cpp|#include \"RAnimationTextNode.h\"|duration/ includes RAnimationTextNode.h of node/"
    "engine/Planted.cpp|#include \"PlayDurationCalculator.h\"|engine/ includes PlayDurationCalculator.h of duration/"
    "effects/Planted.cpp|#include \"PlayDurationCalculator.h\"|effects/ includes PlayDurationCalculator.h of duration/"
    # The older rules.
    "engine/Planted.cpp|#include \"EffectFrame.h\"|engine/ includes EffectFrame.h of effects/"
    "node/Planted.cpp|#include \"RAnimationTextRender.h\"|node/ includes RAnimationTextRender.h of render/"
    "effects/Planted.cpp|#include \"RAnimationTextRender.h\"|effects/ includes RAnimationTextRender.h of render/"
    "engine/Planted.cpp|#include <QWidget>|widget header QWidget in the widget-free layer"
    "play/Planted.cpp|#include <QtWidgets/QLabel>|widget header QtWidgets/QLabel in the widget-free layer")

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(tmp "$ENV{TMPDIR}")
else()
    set(tmp /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(scratch "${tmp}/planted-includes-${tag}")

set(folders ${WIDGET_FREE})
foreach(rule IN LISTS NO_INCLUDES)
    string(REPLACE ":" ";" pair ${rule})
    list(APPEND folders ${pair})
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(COPY ${ROOT}/${folder} DESTINATION ${scratch} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
    endif()
endforeach()
foreach(rule IN LISTS NO_INCLUDES)
    string(REPLACE ":" ";" pair ${rule})
    list(GET pair 0 from)
    if(NOT IS_DIRECTORY ${scratch}/${from})
        list(APPEND failures "the rule ${rule} names a folder the core does not have")
    endif()
endforeach()

set(config ${scratch}/layers.cmake)
file(WRITE ${config} "set(ROOT \"${scratch}\")\nset(WIDGET_FREE \"${WIDGET_FREE}\")\n"
                     "set(WIDGET_NAMES \"${WIDGET_NAMES}\")\nset(NO_INCLUDES \"${NO_INCLUDES}\")\n")

function(run_check result output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -P ${CHECK}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

run_check(code out)
if(NOT code EQUAL 0)
    list(APPEND failures "the core as it is fails the check:\n${out}")
endif()

foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(GET fields 1 line)
    list(GET fields 2 what)
    file(WRITE ${scratch}/${file} "${line}\n")
    run_check(code out)
    file(REMOVE ${scratch}/${file})
    string(FIND "${out}" "${file}:1: ${what}" named)
    string(REGEX MATCH "(^|[^0-9])1 include\\(s\\) across the layers" counted "${out}")
    if(code EQUAL 0)
        list(APPEND failures "${file} with ${line} passes the check")
    elseif(named EQUAL -1 OR NOT counted)
        list(APPEND failures "${file} with ${line}: expected \"${file}:1: ${what}\" alone, got:\n${out}")
    endif()
endforeach()

file(REMOVE_RECURSE ${scratch})
if(failures)
    string(JOIN "\n" report ${failures})
    message(FATAL_ERROR "${report}")
endif()
list(LENGTH cases count)
message(STATUS "the core passes; each of ${count} planted includes fails the check")
