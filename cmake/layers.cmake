# Sets `result` to the .cpp files below the given folders.
function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources below FOLDERS (less those below WITHOUT), built on the layers in
# USES. Its include root holds links to its own folders only, so a header of a higher layer is
# simply not found. The headers of the libraries in WRAPS stay private to it.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;WITHOUT;USES;WRAPS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  foreach(folder ${LAYER_FOLDERS})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()

  find_sources(sources ${LAYER_FOLDERS})
  foreach(folder ${LAYER_WITHOUT})
    list(FILTER sources EXCLUDE REGEX "/src/${folder}/")
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
    target_include_directories(${name} INTERFACE ${root})
    return()
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
endfunction()
