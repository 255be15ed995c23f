# ZORNA_SANITIZE: everything in the tree (core, windows, tests, zorna-sim) with AddressSanitizer
# and UndefinedBehaviorSanitizer; undefined behaviour ends the program instead of going on.
option(ZORNA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZORNA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
