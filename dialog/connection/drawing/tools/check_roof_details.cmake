# Runs roof_details on a roof position with one ridge detail and no results: exit 0, the result
# page's and the report's pictures and the load picture, one line per picture; the detail's name
# "../x" reaches no file name. Then the usage, a document of another program and a folder that
# cannot be made: exit 2. The tool runs over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

execute_process(COMMAND ${TOOL} ${DATA}/roof_details_first.vkx ${OUT}/bilder --detail=0
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}, expected 0\n${out}${err}")
endif()
foreach(name detail1_first.emf detail1_first.svg detail1_first.png detail1_first_3d.png detail1_first_bericht.emf
             detail1_first_lastfall1.emf uebersicht.emf)
  if(NOT EXISTS ${OUT}/bilder/${name})
    message(FATAL_ERROR "not written: ${name}\n${out}${err}")
  endif()
endforeach()
if(NOT out MATCHES "^detail1_first: 2D [0-9]+ Aufrufe, 3D [0-9]+ Aufrufe, \\.\\./x\n")
  message(FATAL_ERROR "first line: ${out}")
endif()
if(NOT out MATCHES "\ndetail1_first_bericht: 2D [0-9]+ Aufrufe, 3D 0 Aufrufe")
  message(FATAL_ERROR "the report's picture has 3D calls: ${out}")
endif()
file(GLOB outside ${OUT}/x* ${OUT}/*.emf)
if(outside)
  message(FATAL_ERROR "written outside the folder: ${outside}")
endif()

execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: roof_details")
  message(FATAL_ERROR "no arguments: exit code ${rc}, expected 2 with the usage\n${err}")
endif()
execute_process(COMMAND ${TOOL} ${DATA}/skizze_h8.vkx ${OUT}/andere OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^roof_details: ")
  message(FATAL_ERROR "another program: exit code ${rc}, expected 2\n${err}")
endif()
file(WRITE ${OUT}/datei "")
execute_process(COMMAND ${TOOL} ${DATA}/roof_details_first.vkx ${OUT}/datei/bilder OUTPUT_VARIABLE out
                ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^roof_details: ")
  message(FATAL_ERROR "a folder that cannot be made: exit code ${rc}, expected 2\n${err}")
endif()
