# Not nlohmann/json.hpp: its templates would be instantiated again in every file.
set(LIMELIGHT_COMMON_HEADERS
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <random> <span>
    <string> <thread> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Builds everything under src/<name> as a library that links the remaining arguments.
function(limelight_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A target that only holds a precompiled header for others to reuse, so that none of them waits for another's code.
function(limelight_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE engine_dependencies)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

limelight_precompiled_headers(common_headers ${LIMELIGHT_COMMON_HEADERS})
