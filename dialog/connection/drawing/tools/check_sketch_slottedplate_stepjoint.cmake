# Runs connection_sketch --protokoll on the slotted-in plate fixture (CASE h5) or on the step
# joint fixture (CASE h6): exit 0, every standard picture written, and in the geometry trace the
# left member of the slotted-in plate or the beam outline with the step joint's notch. The tool
# runs over a private, empty registry.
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

# The trace holds the line.
function(expect_line file line)
  file(STRINGS ${file} lines)
  list(FIND lines "${line}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "${file} does not hold: ${line}")
  endif()
endfunction()

if(CASE STREQUAL "h5")
  draw(skizze_h5 "geometrie;lasten;ergebnisse")
  expect_line(${OUT}/bilder/skizze_h5-geometrie.2d.txt "DrawPolygon(5) 4 [-109,-1,-1,-109] [0,0,30,30]")
else()
  draw(skizze_h6 "geometrie;lasten;ergebnisse")
  expect_line(${OUT}/bilder/skizze_h6-geometrie.2d.txt
              "DrawPolygon(5) 7 [0,98.003,98.003,46.9111,20,18.9081,0] [0,0,24,24,21,24,24]")
endif()
