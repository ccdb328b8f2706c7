# The session reads the publishing SDK's records (routes, servers, roles, tracking events).
target_link_libraries(ost_session ${OST_SCOPE} ost_sdks)
