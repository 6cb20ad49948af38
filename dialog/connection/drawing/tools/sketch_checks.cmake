# What the connection_sketch checks share: a fresh output folder over a private, empty registry,
# the tool's run on a fixture with every standard picture's files, and queries of the traces.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{OSTREL_REGISTRY} ${OUT}/registry.xml)

# Draws DATA/<base>.vkx with --protokoll: exit 0 and every file of the named pictures written.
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

# The trace holds the line.
function(expect_line file line)
  file(STRINGS ${file} lines)
  list(FIND lines "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not hold: ${line}")
  endif()
endfunction()
