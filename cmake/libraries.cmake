find_package(PkgConfig REQUIRED)

function(library_missing name)
  message(FATAL_ERROR "The library ${name} is missing. packages.txt lists all that is needed.")
endfunction()

# Defines the target lib::<name> from a pkg-config module.
function(require_module name)
  pkg_check_modules(${name} QUIET IMPORTED_TARGET GLOBAL ${name})
  if(NOT ${name}_FOUND)
    library_missing(${name})
  endif()
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

# Defines the target lib::<name> for a library that ships no pkg-config file.
function(require_library name header)
  find_path(${name}_INCLUDE ${header} PATH_SUFFIXES ${name})
  if(NOT ${name}_INCLUDE)
    library_missing(${name})
  endif()
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE})
  target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

foreach(module benchmark bullet cpp-httplib egl fmt fontconfig freetype2 glesv2 gmock harfbuzz
               libcrypto libcurl libenet libssl libutf8proc openal sdl2 spdlog sqlite3 zlib)
  require_module(${module})
endforeach()
require_library(cli11 CLI/CLI.hpp)
require_library(glm glm/glm.hpp)
require_library(json nlohmann/json.hpp)
require_library(recastnavigation Recast.h Recast Detour DetourCrowd)
require_library(stb stb_image_write.h)
require_library(tweeny easing.h)
