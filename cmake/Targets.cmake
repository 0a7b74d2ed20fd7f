# The flags and the precompiled header that every target of the project shares.
add_library(quarvel_options INTERFACE)
target_include_directories(quarvel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quarvel_options INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(quarvel_options INTERFACE MSGPACK_NO_BOOST)
target_compile_options(quarvel_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  # Prices and floors depend on exact float and double arithmetic.
  -ffp-contract=off
  # GCC 12 raises these falsely inside std::string and std::optional.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quarvel_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(quarvel_precompiled PRIVATE quarvel_options)
target_precompile_headers(quarvel_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp>)

# Sets `out` to every .cpp file under the given folders.
function(quarvel_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(quarvel_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC quarvel_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM quarvel_precompiled)
endfunction()

function(quarvel_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;PRIVATE" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE quarvel_options ${arg_PRIVATE})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
