# The browser build (configured with emcmake; scripts/web-build.sh): the libraries come from
# build/web/deps/prefix (scripts/web-deps.sh), the page from web/, and the site folder gets
# index.html with the game's .js, .wasm and .data.
set(YI_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and the game go")
set(YI_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web/deps/prefix CACHE PATH "The libraries built for the web")
list(APPEND CMAKE_PREFIX_PATH ${YI_WEB_DEPS})
list(APPEND CMAKE_FIND_ROOT_PATH ${YI_WEB_DEPS})
# pkg-config reads only the web libraries' files, never the desktop's /usr ones.
set(ENV{PKG_CONFIG_LIBDIR} ${YI_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(YI_WEB_FONT ${CMAKE_BINARY_DIR}/web/yellow-iron-font.ttf)
# The libraries' headers, where the desktop has them in /usr/include.
include_directories(SYSTEM ${YI_WEB_DEPS}/include)
# libc++ 13 has coroutines only as std::experimental (platform/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# No fused multiply-add, as the desktop build: the same script then moves the bodies alike.
add_compile_options(-ffp-contract=off)
# The tests and benchmarks are the desktop's; the browser's tests drive the page (web/tests).
if(YI_TESTS OR YI_BENCH OR YI_FUZZ)
    message(FATAL_ERROR "The browser build has no test or benchmark targets: the page's tests are web/tests")
endif()
