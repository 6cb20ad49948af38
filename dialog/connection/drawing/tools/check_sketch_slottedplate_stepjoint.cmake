# Runs connection_sketch --protokoll on the slotted-in plate fixture (CASE h5) or on the step
# joint fixture (CASE h6): exit 0, every standard picture written, and in the geometry trace the
# left member of the slotted-in plate or the beam outline with the step joint's notch. The tool
# runs over a private, empty registry.
include(${CMAKE_CURRENT_LIST_DIR}/sketch_checks.cmake)

if(CASE STREQUAL "h5")
  draw(skizze_h5 "geometrie;lasten;ergebnisse")
  expect_line(${OUT}/bilder/skizze_h5-geometrie.2d.txt "DrawPolygon(5) 4 [-109,-1,-1,-109] [0,0,30,30]")
else()
  draw(skizze_h6 "geometrie;lasten;ergebnisse")
  expect_line(${OUT}/bilder/skizze_h6-geometrie.2d.txt
              "DrawPolygon(5) 7 [0,98.003,98.003,46.9111,20,18.9081,0] [0,0,24,24,21,24,24]")
endif()
