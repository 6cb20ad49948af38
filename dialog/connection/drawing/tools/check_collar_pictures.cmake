# The collar-beam detail through both picture tools: roof_details on a roof position with one
# single collar beam on plates (result page, report and load pictures, far more calls than the
# empty frame's 7 in 2D and 8 in 3D), and connection_sketch on an own roof-details position
# with one two-part collar beam (its picture with dimensions and charts and its load picture).
# The tools run over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

execute_process(COMMAND ${ROOF_TOOL} ${DATA}/roof_details_kehlbalken.vkx ${OUT}/dach
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "roof_details: exit code ${rc}, expected 0\n${out}${err}")
endif()
foreach(name detail1_kehlbalken.emf detail1_kehlbalken.svg detail1_kehlbalken.png detail1_kehlbalken_3d.png
             detail1_kehlbalken_bericht.emf detail1_kehlbalken_lastfall1.emf)
  if(NOT EXISTS ${OUT}/dach/${name})
    message(FATAL_ERROR "not written: ${name}\n${out}${err}")
  endif()
endforeach()
if(NOT out MATCHES "^detail1_kehlbalken: 2D ([0-9]+) Aufrufe, 3D ([0-9]+) Aufrufe, Kehlbalken 1\n")
  message(FATAL_ERROR "first line: ${out}")
endif()
if(CMAKE_MATCH_1 LESS 100 OR CMAKE_MATCH_2 LESS 50)
  message(FATAL_ERROR "too few calls for the collar beam: ${out}")
endif()

execute_process(COMMAND ${SKETCH_TOOL} --protokoll ${DATA}/skizze_h8_kehlbalken.vkx ${OUT}/eigen
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "connection_sketch: exit code ${rc}, expected 0\n${out}${err}")
endif()
foreach(picture kehlbalken kehlbalken-lasten)
  foreach(suffix .emf .svg .png -3d.png .2d.txt .3d.txt)
    if(NOT EXISTS ${OUT}/eigen/skizze_h8_kehlbalken-${picture}${suffix})
      message(FATAL_ERROR "not written: ${picture}${suffix}")
    endif()
  endforeach()
endforeach()
# The detail's picture has its dimensions and its charts' titles, the load picture its arrows.
file(STRINGS ${OUT}/eigen/skizze_h8_kehlbalken-kehlbalken.2d.txt dims REGEX "^DrawDimension\\(")
file(STRINGS ${OUT}/eigen/skizze_h8_kehlbalken-kehlbalken.2d.txt titles REGEX "^DrawText\\(.*Kehlbalken")
file(STRINGS ${OUT}/eigen/skizze_h8_kehlbalken-kehlbalken-lasten.2d.txt arrows REGEX "^DrawArrow\\(")
list(LENGTH arrows n)
if(NOT dims OR NOT titles OR NOT n EQUAL 4)
  message(FATAL_ERROR "dimensions, chart title or the four force arrows missing")
endif()
