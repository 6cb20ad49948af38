# Runs connection_sketch --protokoll on the beam support fixtures (CASE h7: formed part, sill,
# notch, tenon) or on the glued-in rod fixture (CASE h10): exit 0, every standard picture written,
# and in the traces the sill's outline of the default sill or the glued-in rods' member body.
# The tool runs over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

function(draw base)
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
endfunction()

# The trace file holds the line.
function(expect_line file line)
  file(STRINGS ${file} lines)
  list(FIND lines "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not hold: ${line}")
  endif()
endfunction()

if(CASE STREQUAL "h7")
  foreach(kind formteil schwelle ausklinkung zapfen)
    draw(skizze_h7_${kind})
  endforeach()
  # the default sill: 2*20 + 40 + 30 = 110 long, 20 high
  expect_line(${OUT}/bilder/skizze_h7_schwelle-geometrie.2d.txt "DrawPolygon(5) 4 [0,110,110,0] [0,0,20,20]")
else()
  draw(skizze_h10)
  # the member body in front of the end face: 2*20 long, 20 x 20
  expect_line(${OUT}/bilder/skizze_h10-geometrie.3d.txt "DrawBox(4) [-40,-10,-10,0,10,10] 1 1")
endif()
