# Runs connection_sketch --protokoll on the hanger fixture (CASE h1) or on the two lap joint
# fixtures (CASE h2): exit 0, every standard picture written, and in the traces the hanger's four
# round bars (two rods, two washers) and the standing lap's two joint lines and eight load arrows.
# The tool runs over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

function(draw base pictures)
  execute_process(COMMAND ${TOOL} --protokoll ${DATA}/${base}.vkx ${OUT}/bilder
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${base}: exit code ${rc}, expected 0\n${out}${err}")
  endif()
  foreach(picture ${pictures})
    foreach(suffix .emf .svg .png -3d.png .2d.txt .3d.txt)
      set(file ${OUT}/bilder/${base}-${picture}${suffix})
      if(NOT EXISTS ${file})
        message(FATAL_ERROR "not written: ${file}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The number of trace lines of a call.
function(count_calls file call result)
  file(STRINGS ${file} lines REGEX "^${call}\\(")
  list(LENGTH lines n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "h1")
  draw(skizze_h1 "geometrie;lasten;ergebnisse;lagerplatte")
  count_calls(${OUT}/bilder/skizze_h1-geometrie.3d.txt DrawCylinder n)
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "${n} DrawCylinder calls in the hanger's geometry, expected 4")
  endif()
else()
  draw(skizze_h2_stehend "geometrie;lasten;ergebnisse")
  draw(skizze_h2_liegend "geometrie;lasten;ergebnisse")
  count_calls(${OUT}/bilder/skizze_h2_stehend-lasten.3d.txt DrawPolyline lines)
  count_calls(${OUT}/bilder/skizze_h2_stehend-lasten.3d.txt DrawArrow arrows)
  if(NOT lines EQUAL 2 OR NOT arrows EQUAL 8)
    message(FATAL_ERROR "standing lap's loads: ${lines} polylines and ${arrows} arrows, expected 2 and 8")
  endif()
endif()
