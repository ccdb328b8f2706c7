# The sample content is assembled into build/resources/ by tools/paint: art drawn from data/art/, texts, tables and
# name tables merged from data/, and the real files of assets/, which win. It runs again only when an input or the
# tool changed; the tool itself repaints only the entries that changed.
if(TARGET paint)
  file(GLOB_RECURSE ost_content_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/* ${PROJECT_SOURCE_DIR}/assets/*)
  # A removed input changes this list, and so the file, which makes the removal count as a change too.
  list(JOIN ost_content_inputs "\n" ost_content_list)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/resources-inputs.txt CONTENT "${ost_content_list}\n")
  set(ost_resources_stamp ${PROJECT_BINARY_DIR}/resources-assembled.stamp)
  add_custom_command(
    OUTPUT ${ost_resources_stamp}
    COMMAND paint --data ${PROJECT_SOURCE_DIR}/data --assets ${PROJECT_SOURCE_DIR}/assets
            --out ${PROJECT_BINARY_DIR}/resources
    COMMAND ${CMAKE_COMMAND} -E touch ${ost_resources_stamp}
    DEPENDS paint ${ost_content_inputs} ${PROJECT_BINARY_DIR}/resources-inputs.txt
    COMMENT "Assembling build/resources"
    VERBATIM)
  add_custom_target(resources ALL DEPENDS ${ost_resources_stamp})
endif()
