# One shipped roof example copied into WORK, calculated with BREVANIX silentcalc (exit 0, or 3 for
# a design check not met) and drawn with roof_details (TOOL) into WORK/bilder; the tool's lines
# in the variable named by OUT_VAR.
function(calculate_and_draw_roof example work brevanix tool out_var)
  get_filename_component(name ${example} NAME_WE)
  file(MAKE_DIRECTORY ${work})
  file(COPY ${example} DESTINATION ${work})
  execute_process(COMMAND ${brevanix} silentcalc ${name}.vkx WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 AND NOT rc EQUAL 3)
    message(FATAL_ERROR "${name}: silentcalc exit code ${rc}\n${out}${err}")
  endif()
  if(NOT EXISTS ${work}/${name}.rtf)
    message(FATAL_ERROR "${name}: no report")
  endif()
  execute_process(COMMAND ${tool} ${work}/${name}.vkx ${work}/bilder
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: roof_details exit code ${rc}\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
