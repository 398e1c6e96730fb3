#!/bin/sh
# Builds the libraries the web target links (SDL2 with SDL2_image, SDL2_mixer and SDL2_ttf,
# freetype, Bullet, SQLite, tinygltf) for WebAssembly from Debian's source packages, into
# build/web/deps/prefix. The header-only libraries (glm, nlohmann-json, stb) are taken from
# their installed Debian packages. Does nothing once the prefix is complete.
#
# Sources come through a private apt folder (build/web/deps/apt) holding deb-src entries for
# the archive the machine already uses: the system's own apt set-up is never touched.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
DEPS=$ROOT/build/web/deps
PREFIX=$DEPS/prefix
# A change to what is built here changes this name, so an old prefix is built again.
STAMP=$PREFIX/.complete-5
[ -f "$STAMP" ] && exit 0

export NODE_PATH=/usr/share/nodejs
JOBS=$(nproc 2>/dev/null || echo 2)
PACKAGES="libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype bullet sqlite3 tinygltf libstb"
# Each step leaves a mark when it is done, so a run that failed half-way goes on from there.
done_mark() { [ -f "$DEPS/build/$1.done" ]; }
mark() { touch "$DEPS/build/$1.done"; }
if [ "$(cat "$DEPS/build/packages" 2>/dev/null)" != "$PACKAGES" ]; then
    rm -rf "$DEPS/src" "$DEPS/build" "$PREFIX"
fi
mkdir -p "$DEPS/apt/sources/lists/partial" "$DEPS/src" "$DEPS/build" "$PREFIX/include" "$PREFIX/lib/pkgconfig"
echo "$PACKAGES" >"$DEPS/build/packages"

if ! done_mark sources; then
    # deb-src twins of the machine's own Debian entries, for its own release only.
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    srcdir=$DEPS/apt/sources
    : >"$srcdir/web-deps.list"
    : >"$srcdir/web-deps.sources"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n "s/^deb \(.*[[:space:]]$codename[-a-z]*[[:space:]].*\)/deb-src \1/p" "$f" >>"$srcdir/web-deps.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v RS= -v ORS='\n\n' -v c="$codename" \
            '$0 ~ ("Suites:[^\n]*" c) && $0 ~ /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            "$f" >>"$srcdir/web-deps.sources"
    done
    APT="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$srcdir -o Dir::State::Lists=$srcdir/lists
         -o Dir::Cache=$DEPS/apt/cache -o Debug::NoLocking=1"
    # shellcheck disable=SC2086
    apt-get $APT -q update >"$DEPS/apt/update.log" 2>&1 || { cat "$DEPS/apt/update.log"; exit 1; }
    rm -rf "${DEPS:?}/src" && mkdir -p "$DEPS/src" && cd "$DEPS/src"
    # shellcheck disable=SC2086
    apt-get $APT -q source --download-only $PACKAGES >"$DEPS/apt/source.log" 2>&1 ||
        { cat "$DEPS/apt/source.log"; exit 1; }
    # apt has checked every file against the archive's signed index; the .dsc needs no keyring.
    for dsc in ./*.dsc; do
        dpkg-source --no-check -x "$dsc" >/dev/null 2>&1
    done
    mark sources
fi
cd "$DEPS/src"
src() { find "$DEPS/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig
export PKG_CONFIG_PATH=
CMAKE_COMMON="-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$PREFIX -DCMAKE_PREFIX_PATH=$PREFIX
    -DCMAKE_FIND_ROOT_PATH=$PREFIX -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2"
build() {  # name source-dir cmake-options...
    name=$1
    dir=$2
    shift 2
    done_mark "$name" && return 0
    echo "web deps: $name"
    # shellcheck disable=SC2086
    emcmake cmake -S "$dir" -B "$DEPS/build/$name" $CMAKE_COMMON "$@" >"$DEPS/build/$name.log" 2>&1 &&
        cmake --build "$DEPS/build/$name" -j "$JOBS" >>"$DEPS/build/$name.log" 2>&1 &&
        cmake --install "$DEPS/build/$name" >>"$DEPS/build/$name.log" 2>&1 ||
        { tail -n 40 "$DEPS/build/$name.log"; exit 1; }
    mark "$name"
}

build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build bullet "$(src bullet)" -DBUILD_BULLET3=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF
build freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2-image "$(src libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
build sdl2-mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF

# SQLite: Debian's tree (its patches applied) makes the amalgamation.
if ! done_mark sqlite; then
    echo "web deps: sqlite"
    sqlite=$(src sqlite3)
    (cd "$sqlite" && ./configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null 2>&1)
    emcc -O2 -c "$sqlite/sqlite3.c" -o "$DEPS/build/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
    emar rcs "$PREFIX/lib/libsqlite3.a" "$DEPS/build/sqlite3.o"
    cp "$sqlite/sqlite3.h" "$PREFIX/include/"
    mark sqlite
fi

# Header-only libraries, as the native build has them.
cp -r /usr/include/glm /usr/include/nlohmann "$PREFIX/include/"
tinygltf=$(src tinygltf)
stb=$(src libstb)
cp "$tinygltf/tiny_gltf.h" "$stb/stb_image.h" "$stb/stb_image_write.h" "$PREFIX/include/"
echo "web deps: tinygltf"
printf '#define TINYGLTF_IMPLEMENTATION\n#define STB_IMAGE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <tiny_gltf.h>\n' >"$DEPS/build/tiny_gltf.cpp"
em++ -O2 -std=c++17 -I"$PREFIX/include" -c "$DEPS/build/tiny_gltf.cpp" -o "$DEPS/build/tiny_gltf.o"
emar rcs "$PREFIX/lib/libtinygltf.a" "$DEPS/build/tiny_gltf.o"

# pkg-config files for what has none (the static SDL2 add-ons install CMake files only).
pc() {  # name libs [cflags]
    printf 'prefix=%s\nName: %s\nDescription: %s for the web\nVersion: 0\nLibs: %s\nCflags: -I${prefix}/include %s\n' \
        "$PREFIX" "$1" "$1" "$2" "${3:-}" >"$PREFIX/lib/pkgconfig/$1.pc"
}
pc sqlite3 "$PREFIX/lib/libsqlite3.a"
pc glm ""
pc SDL2_ttf "$PREFIX/lib/libSDL2_ttf.a $PREFIX/lib/libfreetype.a" "-I\${prefix}/include/SDL2"
pc SDL2_image "$PREFIX/lib/libSDL2_image.a" "-I\${prefix}/include/SDL2"
pc SDL2_mixer "$PREFIX/lib/libSDL2_mixer.a" "-I\${prefix}/include/SDL2"
pc tinygltf "$PREFIX/lib/libtinygltf.a"

# The linker names SDL2 by path: emcc reads "-lSDL2" as its own download of SDL.
sed -i "s|-lSDL2\b|$PREFIX/lib/libSDL2.a|g" "$PREFIX/lib/pkgconfig/sdl2.pc"

# CMake packages: Debian's own for the header-only libraries (they find their headers
# relative to themselves, so here in the prefix), one of ours for the static tinygltf.
mkdir -p "$PREFIX/share/cmake" "$PREFIX/lib/cmake/TinyGLTF"
cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
cat >"$PREFIX/lib/cmake/TinyGLTF/TinyGLTFConfig.cmake" <<CONFIG
if(NOT TARGET TinyGLTF::TinyGLTF)
    add_library(TinyGLTF::TinyGLTF STATIC IMPORTED)
    set_target_properties(TinyGLTF::TinyGLTF PROPERTIES IMPORTED_LOCATION "$PREFIX/lib/libtinygltf.a"
        INTERFACE_INCLUDE_DIRECTORIES "$PREFIX/include")
endif()
CONFIG

touch "$STAMP"
echo "web deps: done in $PREFIX"
