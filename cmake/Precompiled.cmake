# Precompiled headers. The standard library, Boost.JSON, Boost.Describe and fmt make up nearly all of what a source
# parses (about 100,000 of the 115,000 lines of a screen); a precompiled header (precompiled.hpp) parses them once
# instead of once for each source. Each precompiled header takes 120 to 190 MB, so targets whose compile flags match
# share one (REUSE_FROM) rather than each making its own: the layers from the frame up and the driver reuse the
# frame's, every test program reuses the test support library's (precompiledTests.hpp adds the test framework).
# GCC refuses, loudly (-Winvalid-pch is an error here), a precompiled header made with macros that differ from a
# user's where the header uses them. Targets of one or a few sources make none.
# The headers are named in angle brackets and found on the include path, so that the header CMake generates for a
# target reads the same in every checkout: ccache then serves a second checkout's precompiled headers, and with them
# every object built on one, from the first checkout's cache.
set(OST_PRECOMPILED_HEADER "$<$<COMPILE_LANGUAGE:CXX>:<precompiled.hpp>>")
set(OST_PRECOMPILED_DIR "${CMAKE_CURRENT_LIST_DIR}")

# ost_precompile(TARGET [FROM OWNER]): the target makes its own precompiled header, or reuses OWNER's.
function(ost_precompile target)
  cmake_parse_arguments(arg "" "FROM" "" ${ARGN})
  target_include_directories(${target} PRIVATE ${OST_PRECOMPILED_DIR})
  if(arg_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${OST_PRECOMPILED_HEADER})
  endif()
endfunction()

# GCC 12 loses, in a precompiled header, that the standard library is a system header when it reports a warning
# from code that it inlined out of it. Its false warnings about std::string's operator+ and copies (memcpy "past the
# end" of a 32-byte string, or "into a region of size 16") then fail the build: the late warnings on bounds, string
# sizes and overlapping copies stay off for GCC. Reading or writing out of bounds is still caught where it happens,
# by the sanitized build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(ost_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
endif()

# ost_precompile_tests(TARGET): the precompiled header of the test programs, with the test framework.
function(ost_precompile_tests target)
  target_include_directories(${target} PRIVATE ${OST_PRECOMPILED_DIR})
  target_precompile_headers(${target} PRIVATE ${OST_PRECOMPILED_HEADER}
                            "$<$<COMPILE_LANGUAGE:CXX>:<precompiledTests.hpp>>")
endfunction()

# ccache serves objects built with a precompiled header only when it may ignore the header's macros and the
# compiler's time macros. A new machine's ccache has no such setting, so the build passes it. Paths inside the
# checkout are hashed relative to the build folder, so that a second checkout's build hits the first one's cache.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
