# The interface's sprites are authored as vector files beside content/<...>/sprites/sprites.json; each
# is rasterised at build time, at the size the list gives it, by rsvg-convert (Debian's librsvg2-bin),
# into <out_dir>/<name>.png. The game reads those PNGs and packs them into its atlas when it starts.
find_program(SKELVANE_RSVG_CONVERT rsvg-convert REQUIRED)

function(skelvane_sprites target content_dir out_dir)
  set(list_file ${content_dir}/sprites/sprites.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(READ ${list_file} sprite_json)
  string(JSON count LENGTH ${sprite_json} sprites)
  set(outputs)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET ${sprite_json} sprites ${i} name)
      string(JSON file GET ${sprite_json} sprites ${i} file)
      string(JSON width GET ${sprite_json} sprites ${i} size 0)
      string(JSON height GET ${sprite_json} sprites ${i} size 1)
      # The game refuses these too when it loads the list; here they would write outside out_dir or
      # read outside the sprites folder before the game ever ran.
      if(NOT name MATCHES "^[A-Za-z0-9_]+$")
        message(FATAL_ERROR "${list_file}: sprites[${i}]: name: expected letters, digits and _ only, got '${name}'")
      endif()
      if(file MATCHES "\\.\\." OR IS_ABSOLUTE "${file}")
        message(FATAL_ERROR "${list_file}: ${name}: file: must name a file beside the list, got '${file}'")
      endif()
      set(png ${out_dir}/${name}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${SKELVANE_RSVG_CONVERT} --width ${width} --height ${height} --output ${png} ${content_dir}/sprites/${file}
        DEPENDS ${content_dir}/sprites/${file} ${list_file}
        COMMENT "Rasterising sprite ${name}"
        VERBATIM)
      list(APPEND outputs ${png})
    endforeach()
  endif()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
