# The browser build's executable (included by app/CMakeLists.txt): yellow-iron.js beside its
# .wasm and .data (the assets and the cut font, at /assets and /fonts of the page's file
# system) in the site folder.
set_target_properties(yellow-iron PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${YI_WEB_SITE})
add_dependencies(yellow-iron web_font web_page)
# SDL's web audio calls two helpers that the linker brings only when asked; "$" does not
# survive the way to the shell, so the list goes in a file.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/library-functions.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
set(YI_EXPORTS _main _yellowIronAnswer _yellowIronState _yellowIronControls _yellowIronMeasureFrames
    _yellowIronFrameTimes _yellowIronProgressCopied)
list(JOIN YI_EXPORTS "," YI_EXPORTS)
target_link_options(yellow-iron PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=8388608
    -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=${YI_EXPORTS}
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/library-functions.json
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/README.md"
    "SHELL:--preload-file ${YI_WEB_FONT}@/fonts/yellow-iron.ttf")
set_property(TARGET yellow-iron APPEND PROPERTY LINK_DEPENDS ${YI_WEB_FONT})
