set(SKELVANE_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Every .cpp below the given folders of the current directory.
function(skelvane_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# skelvane_layer(<name> FOLDERS <folder>... [EXCLUDE <regex>] [ON <layer>...] [USES <library>...])
# One static library. A layer can call only into the layers it is ON; what it USES stays private to it.
function(skelvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" EXCLUDE "FOLDERS;ON;USES")
  skelvane_sources(sources ${layer_FOLDERS})
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
  endif()
  list(TRANSFORM layer_ON PREPEND skelvane_)

  add_library(skelvane_${name} STATIC ${sources})
  target_include_directories(skelvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(skelvane_${name} PUBLIC skelvane_sanitizers ${layer_ON} PRIVATE ${layer_USES})
  target_precompile_headers(skelvane_${name} PRIVATE ${SKELVANE_STANDARD_HEADERS})
endfunction()
