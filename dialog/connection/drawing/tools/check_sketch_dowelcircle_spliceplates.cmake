# Runs connection_sketch --protokoll on the dowel circle fixture (CASE h3) or the splice plate
# fixture (CASE h4): exit 0, every standard picture written, and in the geometry traces the dowel
# circle's 18 faces of column and beam or the splice's four boxes (two beams, two plates).
# The tool runs over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

if(CASE STREQUAL "h3")
  set(base skizze_h3)
  set(call DrawPolygonPtr)
  set(want 18)
else()
  set(base skizze_h4)
  set(call DrawBox)
  set(want 4)
endif()

execute_process(COMMAND ${TOOL} --protokoll ${DATA}/${base}.vkx ${OUT}/bilder
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${base}: exit code ${rc}, expected 0\n${out}${err}")
endif()
foreach(picture geometrie lasten ergebnisse)
  foreach(suffix .emf .svg .png -3d.png .2d.txt .3d.txt)
    set(file ${OUT}/bilder/${base}-${picture}${suffix})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "not written: ${file}")
    endif()
  endforeach()
endforeach()
file(STRINGS ${OUT}/bilder/${base}-geometrie.3d.txt lines REGEX "^${call}\\(")
list(LENGTH lines n)
if(NOT n EQUAL want)
  message(FATAL_ERROR "${n} ${call} calls in the geometry of ${base}, expected ${want}")
endif()
