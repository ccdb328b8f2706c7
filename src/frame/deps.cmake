target_include_directories(ost_frame PRIVATE ${CLI11_INCLUDE_DIR})
