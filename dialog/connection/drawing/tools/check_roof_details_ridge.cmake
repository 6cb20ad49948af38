# Runs roof_details on a roof position written here with one ridge detail on ridge plates: the
# result page's picture draws the ridge (far more calls than the frame's 7), its SVG shows the
# plates in the member colour, and the load picture of load case 1 labels its arrows with the
# caller data's "lasten_0". The tool runs over a private, empty registry.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)
file(WRITE ${OUT}/first.vkx [=[<?xml version="1.0"?>
<root progname="DOZA" modulename="H3" version="2026.01" trelm.kinds="sss">
	<input Anzahl_Detail="1" trelm.kinds="i">
		<detail_0 progname="DOZA" modulename="H3" norm="2" NAD="1" Nachweis="0" calc="1" Name="Firstpunkt" Index="1" b_Sp="10" Alpha_Sp="35" Alpha_SpR="35" Mat_Sp="C24" Mat_SpR="C24" trelm.kinds="ssiiiisiddddss">
			<Firstlasche Exist="1" b="4" h="18" Mat="C24" trelm.kinds="idds" />
		</detail_0>
	</input>
	<details trelm.kinds="">
		<detail_input_0 h_Sp="22" h_SpR="22" trelm.kinds="dd">
			<lasten_0 N="-4.5" Q="2.5" trelm.kinds="dd" />
		</detail_input_0>
	</details>
</root>
]=])

execute_process(COMMAND ${TOOL} ${OUT}/first.vkx ${OUT}/bilder --lastfall=1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}, expected 0\n${out}${err}")
endif()
if(NOT out MATCHES "^detail1_first: 2D ([0-9]+) Aufrufe")
  message(FATAL_ERROR "first line: ${out}")
endif()
if(CMAKE_MATCH_1 LESS 100)
  message(FATAL_ERROR "the ridge is not drawn: ${CMAKE_MATCH_1} 2D calls\n${out}")
endif()
file(READ ${OUT}/bilder/detail1_first.svg svg)
string(TOLOWER "${svg}" svg)
if(NOT svg MATCHES "#b42145")
  message(FATAL_ERROR "no plates in the member colour in detail1_first.svg")
endif()
# The arrows' labels of load case 1 in the metafile's UTF-16 texts: N -4.5 as "4.5" (the arrow
# points at the rafter) and "2.5".
file(READ ${OUT}/bilder/detail1_first_lastfall1.emf emf HEX)
string(FIND "${emf}" "2d0034002e003500" signed)
if(NOT signed EQUAL -1)
  message(FATAL_ERROR "load picture labels the compression with its sign")
endif()
foreach(label "34002e003500" "32002e003500")
  string(FIND "${emf}" "${label}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "load picture without the label ${label}")
  endif()
endforeach()
