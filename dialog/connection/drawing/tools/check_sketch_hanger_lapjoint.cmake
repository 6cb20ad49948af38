# Runs connection_sketch --protokoll on the hanger fixture (CASE h1), the two lap joint
# fixtures (CASE h2), the own roof details (h8) or the own sill (h9): exit 0, every standard
# picture written, and in the traces the hanger's four round bars (two rods, two washers), the
# standing lap's two joint lines and eight load arrows, the index's labels and the sill's boxes.
# The tool runs over a private, empty registry.
include(${CMAKE_CURRENT_LIST_DIR}/sketch_checks.cmake)

if(CASE STREQUAL "h8")
  draw(skizze_h8 "piktogramm;uebersicht;first;first-lasten;fuss;fuss-lasten")
  file(GLOB written ${OUT}/bilder/skizze_h8-*.emf)
  list(LENGTH written n)
  if(NOT n EQUAL 6)
    message(FATAL_ERROR "${n} pictures of the roof details, expected 6: ${written}")
  endif()
  # The index labels its kinds with their counts.
  file(STRINGS ${OUT}/bilder/skizze_h8-piktogramm.2d.txt labels REGEX "^DrawText\\(.*Firstpunkt \\(2\\)")
  if(NOT labels)
    message(FATAL_ERROR "no label \"Firstpunkt (2)\" in the index")
  endif()
elseif(CASE STREQUAL "h9")
  draw(skizze_h9 "geometrie;lasten;ergebnisse")
  # Two posts on the sill: two post boxes and the sill, band and foundation in 3D.
  count_calls(${OUT}/bilder/skizze_h9-geometrie.3d.txt DrawBox n)
  if(NOT n EQUAL 5)
    message(FATAL_ERROR "${n} DrawBox calls in the sill's geometry, expected 5")
  endif()
elseif(CASE STREQUAL "h1")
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
