# The browser build's page: the game as index.html/.js/.wasm and its data (the text table,
# our pictures, the fonts cut to the characters the game shows) packed into index.data,
# all in ${CMAKE_BINARY_DIR}/site, a folder of static files any web server can serve.
set(web_site "${CMAKE_BINARY_DIR}/site")
set(web_assets "${CMAKE_BINARY_DIR}/assets")
set(web_fonts DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf
              NotoColorEmoji.ttf wqy-microhei.ttc)
list(TRANSFORM web_fonts PREPEND "${web_assets}/fonts/" OUTPUT_VARIABLE web_font_files)
file(GLOB_RECURSE web_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${web_font_files}
  # Debian's python3: the one that sees python3-fonttools.
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web-fonts.py ${web_assets}/fonts ${CMAKE_SOURCE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web-fonts.py ${CMAKE_SOURCE_DIR}/data/localization.csv ${web_text_sources}
  COMMENT "Cutting the fonts down to the game's characters")
add_custom_command(
  OUTPUT ${web_assets}/localization.csv ${web_assets}/myrmica.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/localization.csv ${CMAKE_SOURCE_DIR}/data/myrmica.svg ${web_assets}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/localization.csv ${CMAKE_SOURCE_DIR}/data/myrmica.svg)
add_custom_target(myrmica_web_assets DEPENDS ${web_font_files} ${web_assets}/localization.csv ${web_assets}/myrmica.svg)
add_dependencies(myrmica myrmica_web_assets)

set(web_shell "${CMAKE_SOURCE_DIR}/src/app/browser/shell.html")
set(web_pre "${CMAKE_SOURCE_DIR}/src/app/browser/pre.js")
set_target_properties(myrmica PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${web_site}"
  LINK_DEPENDS "${web_shell};${web_pre};${web_font_files}")
target_link_options(myrmica PRIVATE
  "--shell-file=${web_shell}" "--pre-js=${web_pre}" "--preload-file=${web_assets}@/assets"
  -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=ccall
  # What SDL2's browser audio and timers call in the page (a file: the names hold '$').
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/app/browser/library-funcs.json")
