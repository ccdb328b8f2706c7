target_link_libraries(ost_base ${OST_SCOPE} Boost::json fmt::fmt ZLIB::ZLIB)
