target_link_libraries(ost_platform ${OST_SCOPE} PkgConfig::SDL2 PkgConfig::PANGO PkgConfig::GLES CURL::libcurl box2d::box2d OpenSSL::Crypto Threads::Threads)
# The per-object geometry of every frame (bounds, transforms, quads) passes small structs by value; GCC's
# straight-line vectoriser packs them through the stack in ways that defeat store forwarding, which costs a quarter
# of the time of walking the display tree.
target_compile_options(ost_platform PRIVATE -fno-tree-slp-vectorize)
