if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 and older destroy temporaries of a co_await expression twice. "
                      "Use clang (CXX=clang++-22).")
endif()

# Simulation results must not depend on how the compiler fuses floating-point operations.
set(COMPILE_FLAGS -std=c++20 -ffp-contract=off -g1 -fPIE -pthread
                  -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DFMT_SHARED)
if(SANITIZE)
  set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND COMPILE_FLAGS -O1 -fno-omit-frame-pointer ${SANITIZERS})
  add_link_options(${SANITIZERS})
else()
  list(APPEND COMPILE_FLAGS -O2)
endif()
if(FUZZ)
  list(APPEND COMPILE_FLAGS -fsanitize=fuzzer-no-link)
endif()

add_compile_options(${COMPILE_FLAGS} -Wall -Wextra -Werror -Wimplicit-fallthrough
                    -Wnon-virtual-dtor -Wno-missing-field-initializers -Wno-range-loop-construct)
add_link_options(-pthread LINKER:--as-needed)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Precompiles cmake/<name>.h, a list of library headers, and sets `flags` to the options that use
# it. The result lives outside the checkout under a hash of all that went into it: its path is part
# of every compile command, and only identical commands let checkouts share ccache's results.
function(precompile name flags)
  set(${flags} "" PARENT_SCOPE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${COMPILE_FLAGS} -E -x c++ -
                  INPUT_FILE ${header} OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${COMPILE_FLAGS} ${expanded}")

  if(DEFINED ENV{XDG_CACHE_HOME})
    set(folder $ENV{XDG_CACHE_HOME}/pistonpark/${key})
  elseif(DEFINED ENV{HOME})
    set(folder $ENV{HOME}/.cache/pistonpark/${key})
  else()
    set(folder ${PROJECT_BINARY_DIR}/precompiled/${key})
  endif()
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/${name}.pch)
    file(COPY_FILE ${header} ${folder}/${name}.h)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${COMPILE_FLAGS} -fpch-instantiate-templates
                            -Xclang -fno-pch-timestamp -x c++-header ${name}.h -o ${name}.pch
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${name}.pch)
  set(${flags} "SHELL:-include-pch \"${folder}/${name}.pch\"" PARENT_SCOPE)
endfunction()
