target_link_libraries(ost_platform ${OST_SCOPE} PkgConfig::SDL2 PkgConfig::PANGO PkgConfig::GLES CURL::libcurl box2d::box2d Threads::Threads)
