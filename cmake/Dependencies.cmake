# Every library is a Debian package found on the system; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)

add_library(PG::json ALIAS nlohmann_json::nlohmann_json)
add_library(PG::sqlite ALIAS SQLite::SQLite3)
add_library(PG::curl ALIAS CURL::libcurl)
add_library(PG::crypto ALIAS OpenSSL::Crypto)
add_library(PG::box2d ALIAS box2d::box2d)
add_library(PG::sdl ALIAS PkgConfig::SDL2)
add_library(PG::sdl_image ALIAS PkgConfig::SDL2_IMAGE)
add_library(PG::sdl_ttf ALIAS PkgConfig::SDL2_TTF)
add_library(PG::sdl_mixer ALIAS PkgConfig::SDL2_MIXER)
add_library(PG::secret ALIAS PkgConfig::LIBSECRET)
add_library(PG::pcre2 ALIAS PkgConfig::PCRE2)

# Dear ImGui: Debian ships the library with its SDL2 platform backend; the SDL renderer backend
# comes as source among the package's examples, compiled here from the installed package.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui)
find_library(IMGUI_LIBRARY imgui)
# Debian 1.86 names the file imgui_impl_sdlrenderer.cpp; later releases add a "2".
find_file(IMGUI_SDLRENDERER_SRC NAMES imgui_impl_sdlrenderer2.cpp imgui_impl_sdlrenderer.cpp
          PATHS /usr/share/doc/libimgui-dev /usr/share/imgui /usr/include/imgui
          PATH_SUFFIXES backends examples/backends)
add_library(pg_imgui INTERFACE)
target_include_directories(pg_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
target_link_libraries(pg_imgui INTERFACE ${IMGUI_LIBRARY} PG::sdl)
# The renderer backend, compiled from the installed package as its own small library (its code is
# not ours, so our warning flags do not apply). It links the ImGui library after itself.
if(IMGUI_SDLRENDERER_SRC)
  add_library(pg_imgui_sdlrenderer STATIC ${IMGUI_SDLRENDERER_SRC})
  target_include_directories(pg_imgui_sdlrenderer SYSTEM PUBLIC ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
  target_compile_options(pg_imgui_sdlrenderer PRIVATE -w)
  # Debian builds ImGui against the system stb library (font packing and rasterising).
  find_library(STB_LIBRARY stb)
  target_link_libraries(pg_imgui_sdlrenderer PUBLIC ${IMGUI_LIBRARY} ${STB_LIBRARY} PG::sdl)
  target_link_libraries(pg_imgui INTERFACE pg_imgui_sdlrenderer)
else()
  message(WARNING "Dear ImGui's SDL renderer backend source was not found; the debug UI will not link")
endif()
add_library(PG::imgui ALIAS pg_imgui)
