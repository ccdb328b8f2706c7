# Warnings are errors everywhere in our own code.
add_library(ost_options INTERFACE)
target_compile_options(ost_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers
  -ffp-contract=off)
if(OST_SANITIZE)
  target_compile_options(ost_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ost_options INTERFACE -fsanitize=address,undefined)
  # The checks' records (a source place and a type for each check) fill most of a sanitized program; in sections of
  # their own, the linker drops those of the code that a program never calls.
  target_compile_options(ost_options INTERFACE -ffunction-sections -fdata-sections)
  target_link_options(ost_options INTERFACE -Wl,--gc-sections)
endif()
find_program(MOLD mold)
if(MOLD)
  # Without --no-fork the linker's forked child process may still hold a program open for writing after the link step
  # ends, and a build step that runs the program at once (the painter) then fails with "Text file busy".
  target_link_options(ost_options INTERFACE -fuse-ld=mold -Wl,--no-fork)
endif()
# Programs keep their debug information compressed: a build folder holds a dozen programs of the whole client.
target_link_options(ost_options INTERFACE -Wl,--compress-debug-sections=zlib)
