# Fixture: a link declared beside the layer, as src/session/deps.cmake does in the project.
target_link_libraries(ost_session ${OST_SCOPE} ost_sdks)
