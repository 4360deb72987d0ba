find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 libcurl fmt imgui stb)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::System Threads::Threads)
target_link_options(engine_dependencies INTERFACE LINKER:--as-needed)
