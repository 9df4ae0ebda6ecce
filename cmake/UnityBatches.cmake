# quendara_unity_batches(<target>)
#
# With QUENDARA_UNITY (on in the sanitizer build that tools/test makes) a target's files are
# compiled in batches of QUENDARA_UNITY_BATCH, one compiler run a batch, so that the shared
# headers are parsed, the precompiled ones loaded and their inline code compiled once a batch
# rather than once a file. That is most of what a cold build costs.
#
# A batch is a file <build>/<folder>/unity_batches/<target>_<n>.cpp that includes its files by
# their paths in the source tree, so that the compiler cache shares it between worktrees.
# Files of one batch see each other's file-scope names. So that this never changes what a file
# means:
#   - a file that says `using namespace` at file scope goes after the batch's other files, and
#     shares its batch only with files that say exactly the same; a file that defines a macro
#     goes last, the only one of its batch: what either brings in reaches no file it was not
#     written for;
#   - two files that define the same file-local name (a helper in an unnamed namespace, a
#     static function) do not compile as one; cmake/unity_fallback.sh then builds that batch
#     in parts that do, with a note, and the build goes on.
# Each file still includes what it uses: the Release build of tools/run compiles it alone.
option(QUENDARA_UNITY "Compile each target's files in batches (the test build)" ${QUENDARA_SANITIZE})
set(QUENDARA_UNITY_BATCH 8 CACHE STRING "Files in one unity batch")

function(quendara_unity_batches target)
  if(NOT QUENDARA_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(plain "")
  set(leaky "")
  set(keys "")
  foreach(source IN LISTS sources)
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(alone OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS ${source} leaks REGEX "^[ \t]*#[ \t]*define[ \t]|^using namespace ")
    if(NOT leaks)
      list(APPEND plain ${source})
      continue()
    endif()
    # Files that bring in the same namespaces and no macro may share a batch.
    list(SORT leaks)
    if(leaks MATCHES "define")
      set(leaks ${source})
    endif()
    string(MD5 key "${leaks}")
    list(APPEND keys ${key})
    list(APPEND leaky_${key} ${source})
    list(APPEND leaky ${source})
  endforeach()
  list(REMOVE_DUPLICATES keys)

  # One game's files share its namespace and often a file-local name or two (kEmpty, say), so
  # they go to different batches: first the first file of every game, then the second ones...
  # A game is a file's folder, or in tests/ the folder and the first word of the file's name
  # (tests/games/lineup/abalone_*).
  set(ranked "")
  foreach(source IN LISTS plain)
    get_filename_component(game ${source} DIRECTORY)
    if(source MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
      get_filename_component(name ${source} NAME)
      string(REGEX REPLACE "_.*" "" word ${name})
      string(APPEND game "/${word}")
    endif()
    string(MD5 game "${game}")
    if(NOT DEFINED seen_${game})
      set(seen_${game} 0)
    endif()
    math(EXPR seen_${game} "${seen_${game}} + 1")
    string(LENGTH "000${seen_${game}}" digits)
    math(EXPR digits "${digits} - 4")
    string(SUBSTRING "000${seen_${game}}" ${digits} 4 rank)
    list(APPEND ranked "${rank}|${source}")
  endforeach()
  list(SORT ranked)
  list(TRANSFORM ranked REPLACE "^[0-9]+\\|" "")
  set(plain ${ranked})

  # Plain files in runs of the batch size; then each run of like leaky files at the end of
  # the next batch, or in a batch of its own once the plain ones are used up.
  set(batches 0)
  set(index 0)
  foreach(source IN LISTS plain)
    math(EXPR batch "${index} / ${QUENDARA_UNITY_BATCH}")
    list(APPEND batch_${batch} ${source})
    math(EXPR batches "${batch} + 1")
    math(EXPR index "${index} + 1")
  endforeach()
  set(batch 0)
  foreach(key IN LISTS keys)
    set(index 0)
    foreach(source IN LISTS leaky_${key})
      if(index EQUAL QUENDARA_UNITY_BATCH)
        math(EXPR batch "${batch} + 1")
        set(index 0)
      endif()
      list(APPEND batch_${batch} ${source})
      math(EXPR index "${index} + 1")
    endforeach()
    math(EXPR batch "${batch} + 1")
  endforeach()
  if(batch GREATER batches)
    set(batches ${batch})
  endif()

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/unity_batches)
  set(made "")
  if(batches GREATER 0)
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE ${last})
      set(content "// Made by the build: one compiler run for these files (cmake/UnityBatches.cmake).\n")
      foreach(source IN LISTS batch_${batch})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${path}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${folder}/${target}_${batch}.cpp CONTENT "${content}")
      list(APPEND made ${folder}/${target}_${batch}.cpp)
    endforeach()
  endif()
  # The files stay in the target, for editors and the dependency scan, but compile in batches.
  set_source_files_properties(${plain} ${leaky} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${made})

  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  set(launchers ${PROJECT_SOURCE_DIR}/cmake/unity_fallback.sh)
  if(launcher)
    list(APPEND launchers ${launcher})
  endif()
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launchers}")
endfunction()
