#!/usr/bin/env bash
# The libraries the game links, for wasm32, in one prefix the cross build searches alone:
#   libsodium and SQLite compiled with emcc from Debian's source trees (debian-sources.sh);
#   nlohmann-json, fmt (in its header-only mode) and stb copied from Debian's -dev packages, with
#   the small CMake package files that find_package expects.
# Arguments: the source folder, the prefix, the number of compile jobs. Skips what is already built.
set -euo pipefail
mkdir -p "$2/include" "$2/lib/pkgconfig" "$2/lib/cmake"
src="$(cd "$1" && pwd)"
prefix="$(cd "$2" && pwd)"  # absolute: CMake refuses relative include folders in imported targets
jobs="$3"
work="$prefix/../objects"
mkdir -p "$work"
# Must match the compile flags of the game (CMakeLists.txt): one exception model for the whole module.
cflags=(-O2 -fwasm-exceptions)

# --- SQLite: its build makes the one-file amalgamation with the host's compiler and tclsh. ---
# Its one large file compiles beside libsodium's many small ones, which keep the other cores busy.
sqlite=""
if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  (
    tree="$src/sqlite3"
    if [ ! -f "$tree/sqlite3.c" ]; then
      (cd "$tree" && ./configure --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
    fi
    # One thread, no loadable extensions: a browser page has neither.
    emcc "${cflags[@]}" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$tree/sqlite3.c" -o "$work/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp -p "$tree/sqlite3.h" "$tree/sqlite3ext.h" "$prefix/include/"
  ) &
  sqlite=$!
fi

# --- libsodium: the portable C of every primitive; its own build would only pick the same files. ---
version="$(sed -n -E 's/^AC_INIT\(\[libsodium\],\[([0-9.]+)\].*/\1/p' "$src/libsodium/configure.ac")"
if [ ! -f "$prefix/lib/libsodium.a" ]; then
  tree="$src/libsodium/src/libsodium"
  major="$(sed -n -E 's/^SODIUM_LIBRARY_VERSION_MAJOR=([0-9]+)/\1/p' "$src/libsodium/configure.ac")"
  minor="$(sed -n -E 's/^SODIUM_LIBRARY_VERSION_MINOR=([0-9]+)/\1/p' "$src/libsodium/configure.ac")"
  sed -e "s/@VERSION@/$version/" -e "s/@SODIUM_LIBRARY_VERSION_MAJOR@/$major/" \
      -e "s/@SODIUM_LIBRARY_VERSION_MINOR@/$minor/" -e "s/@SODIUM_LIBRARY_MINIMAL_DEF@//" \
      "$tree/include/sodium/version.h.in" > "$tree/include/sodium/version.h"
  mkdir -p "$work/sodium"
  find "$tree" -name '*.c' -print0 |
    xargs -0 -P "$jobs" -I{} sh -c 'emcc "$@" -c "$0" -o "'"$work"'/sodium/$(echo "$0" | md5sum | cut -c1-16).o"' {} \
      "${cflags[@]}" -DCONFIGURED=1 -DNATIVE_LITTLE_ENDIAN=1 -DHAVE_WEAK_SYMBOLS=1 \
      -I"$tree/include/sodium" -I"$tree/include" -I"$tree/include/sodium/private"
  emar rcs "$prefix/lib/libsodium.a" "$work"/sodium/*.o
  cp -r "$tree/include/sodium" "$tree/include/sodium.h" "$prefix/include/"
fi
[ -z "$sqlite" ] || wait "$sqlite"
cat > "$prefix/lib/pkgconfig/libsodium.pc" <<PC
prefix=$prefix
Name: libsodium
Description: libsodium for wasm32
Version: $version
Cflags: -I\${prefix}/include
Libs: \${prefix}/lib/libsodium.a
PC

# --- Header-only libraries, straight from the host's Debian packages. ---
rm -rf "$prefix/include/nlohmann" "$prefix/include/fmt" "$prefix/include/stb"
cp -a /usr/include/nlohmann /usr/include/fmt /usr/include/stb "$prefix/include/"  # their own times: no rebuild
package() {  # name, target, compile definition for its users, version
  mkdir -p "$prefix/lib/cmake/$1"
  cat > "$prefix/lib/cmake/$1/$1-config.cmake" <<CM
if(NOT TARGET $2)
  add_library($2 INTERFACE IMPORTED)
  set_target_properties($2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include"
    INTERFACE_COMPILE_DEFINITIONS "$3")
endif()
CM
  echo "set(PACKAGE_VERSION $4)
set(PACKAGE_VERSION_COMPATIBLE TRUE)" > "$prefix/lib/cmake/$1/$1-config-version.cmake"
}
package nlohmann_json nlohmann_json::nlohmann_json "" "$(dpkg-query -W -f='${Version}' nlohmann-json3-dev | cut -d- -f1)"
package fmt fmt::fmt FMT_HEADER_ONLY=1 "$(dpkg-query -W -f='${Version}' libfmt-dev | cut -d+ -f1 | cut -d- -f1)"
# The GLES 3 renderer's pkg-config entry: the headers are Emscripten's, the context is WebGL 2.
cat > "$prefix/lib/pkgconfig/glesv2.pc" <<PC
Name: glesv2
Description: OpenGL ES 3 as WebGL 2
Version: 3.0
Cflags:
Libs: -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
PC
