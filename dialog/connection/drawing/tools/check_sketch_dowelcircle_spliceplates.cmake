# Runs connection_sketch --protokoll on the dowel circle fixture (CASE h3) or the splice plate
# fixture (CASE h4): exit 0, every standard picture written, and in the geometry traces the dowel
# circle's 18 faces of column and beam or the splice's four boxes (two beams, two plates).
# The tool runs over a private, empty registry.
include(${CMAKE_CURRENT_LIST_DIR}/sketch_checks.cmake)

if(CASE STREQUAL "h3")
  set(base skizze_h3)
  set(call DrawPolygonPtr)
  set(want 18)
else()
  set(base skizze_h4)
  set(call DrawBox)
  set(want 4)
endif()

draw(${base} "geometrie;lasten;ergebnisse")
count_calls(${OUT}/bilder/${base}-geometrie.3d.txt ${call} n)
if(NOT n EQUAL want)
  message(FATAL_ERROR "${n} ${call} calls in the geometry of ${base}, expected ${want}")
endif()
