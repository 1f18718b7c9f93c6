# The fuzz targets: NAME|SOURCES (comma-separated, below tests/fuzz/)|the layer library they read through.
# Shared by the fuzz build (one libFuzzer program each) and the replay test of the corpora.
set(veridane_fuzz_targets
    "line_parser|targets/line_parser.cpp|document"
    "number_list|targets/number_list.cpp|document"
    "document|targets/document.cpp|document"
    "media_restore|targets/media_restore.cpp|media"
    "picture_bmp|targets/picture_bmp.cpp,targets/picture.cpp|media"
    "picture_jpeg|targets/picture_jpeg.cpp,targets/picture.cpp|media"
    "picture_gif|targets/picture_gif.cpp,targets/picture.cpp|media"
    "picture_png|targets/picture_png.cpp,targets/picture.cpp|media"
    "movie|targets/movie.cpp|movie"
    "pair_file|targets/game_files.cpp|games"
    "question_bank|targets/game_files.cpp|games"
    "tree_list|targets/game_files.cpp|games"
    "grid_size|targets/game_files.cpp|games"
    "photo_list|targets/game_files.cpp|games"
    "game_pages|targets/game_pages.cpp|app"
    "script|targets/script.cpp|app")

# veridane_fuzz_target_fields(ENTRY NAME_VAR SOURCES_VAR LAYER_VAR): the fields of one entry,
# the sources as full paths.
function(veridane_fuzz_target_fields entry name_var sources_var layer_var)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 sources)
  list(GET fields 2 layer)
  string(REPLACE "," ";" sources "${sources}")
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/tests/fuzz/)
  set(${name_var} ${name} PARENT_SCOPE)
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${layer_var} ${layer} PARENT_SCOPE)
endfunction()
