# ZORNA_SANITIZE: everything in the tree (core, windows, tests, zorna-sim) with AddressSanitizer
# and UndefinedBehaviorSanitizer; undefined behaviour ends the program instead of going on.
# ZORNA_FUZZ: the libFuzzer targets in fuzz/ (clang only); the core and zorna-sim's core carry
# the coverage the fuzzer steers by, and the sanitizers are on as with ZORNA_SANITIZE.
option(ZORNA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZORNA_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

if(ZORNA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZORNA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(ZORNA_SANITIZE OR ZORNA_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
