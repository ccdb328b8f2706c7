# The sample content is assembled into build/resources/ by tools/paint (art) and its merge step (texts, tables).
if(TARGET paint)
  add_custom_target(resources ALL
    COMMAND paint --data ${PROJECT_SOURCE_DIR}/data --assets ${PROJECT_SOURCE_DIR}/assets --out ${PROJECT_BINARY_DIR}/resources
    COMMENT "Assembling build/resources"
    USES_TERMINAL)
endif()
