# Runs connection_sketch --protokoll on the beam support fixtures (CASE h7: formed part, sill,
# notch, tenon) or on the glued-in rod fixture (CASE h10): exit 0, every standard picture written,
# and in the traces the sill's outline of the default sill or the glued-in rods' member body.
# The tool runs over a private, empty registry.
include(${CMAKE_CURRENT_LIST_DIR}/sketch_checks.cmake)

if(CASE STREQUAL "h7")
  foreach(kind formteil schwelle ausklinkung zapfen)
    draw(skizze_h7_${kind} "geometrie;lasten;ergebnisse")
  endforeach()
  # the default sill: 2*20 + 40 + 30 = 110 long, 20 high
  expect_line(${OUT}/bilder/skizze_h7_schwelle-geometrie.2d.txt "DrawPolygon(5) 4 [0,110,110,0] [0,0,20,20]")
else()
  draw(skizze_h10 "geometrie;lasten;ergebnisse")
  # the member body in front of the end face: 2*20 long, 20 x 20
  expect_line(${OUT}/bilder/skizze_h10-geometrie.3d.txt "DrawBox(4) [-40,-10,-10,0,10,10] 1 1")
endif()
