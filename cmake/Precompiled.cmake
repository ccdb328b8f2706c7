# Precompiled headers. The standard library, Boost.JSON, Boost.Describe and fmt make up nearly all of what a source
# parses (about 100,000 of the 115,000 lines of a screen); each target that links ost_options parses them once, into
# its own precompiled header (precompiled.hpp), instead of once for each source. The test programs add the test
# framework (precompiledTests.hpp).
target_precompile_headers(ost_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${CMAKE_CURRENT_LIST_DIR}/precompiled.hpp>")

# GCC 12 loses, in a precompiled header, that the standard library is a system header when it reports a warning
# from code inlined out of it; its false -Warray-bounds on std::string's operator+ (a string of 32 bytes "written past"
# by memcpy) then fails the build. Reading out of bounds is still caught where it happens, by the sanitized build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(ost_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>)
endif()

# ost_precompile_tests(TARGET): a test program's or its support library's precompiled header.
function(ost_precompile_tests target)
  target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/precompiledTests.hpp>")
endfunction()

# ccache serves objects built with a precompiled header only when it may ignore the header's macros and the
# compiler's time macros. A new machine's ccache has no such setting, so the build passes it.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
