# The SDL2 stack for the browser build, as tools/web-deps.sh built and installed it, linked
# statically in dependency order.
set(MYRMICA_WEB_DEPS_PREFIX "" CACHE PATH "Where tools/web-deps.sh installed the WebAssembly libraries")
if(NOT MYRMICA_WEB_DEPS_PREFIX)
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web-deps.sh --print-prefix
                  OUTPUT_VARIABLE MYRMICA_WEB_DEPS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${MYRMICA_WEB_DEPS_PREFIX}")
add_library(myrmica_sdl INTERFACE)
set(web_libs SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png16 z)
foreach(lib ${web_libs})
  set(path "${MYRMICA_WEB_DEPS_PREFIX}/lib/lib${lib}.a")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing: run tools/web-deps.sh (or tools/web.sh) first")
  endif()
  target_link_libraries(myrmica_sdl INTERFACE "${path}")
endforeach()
target_include_directories(myrmica_sdl SYSTEM INTERFACE "${MYRMICA_WEB_DEPS_PREFIX}/include/SDL2")
