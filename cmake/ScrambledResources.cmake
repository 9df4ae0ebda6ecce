# quendara_scrambled_resources(<target> <prefix> [TOOL <scrambler>] <files>...)
#
# Embeds data files in <target> the way the program stores them: each file is copied into
# the build tree with its head scrambled (tools/scramble_resource), and the copies are
# compiled into Qt's resource system as ":/<prefix>/<file name without extension>".
# The resource set is named after the prefix; code in a static library must call
# Q_INIT_RESOURCE(<prefix>) once before reading it, so that the linker keeps it.
# TOOL names another scrambler target, called as <scrambler> <input> <output>.
function(quendara_scrambled_resources target prefix)
  cmake_parse_arguments(arg "" "TOOL" "" ${ARGN})
  set(files ${arg_UNPARSED_ARGUMENTS})
  set(tool scramble_resource)
  if(arg_TOOL)
    set(tool ${arg_TOOL})
  endif()
  if(NOT files)
    message(FATAL_ERROR "quendara_scrambled_resources: no files for ${prefix}")
  endif()
  string(MAKE_C_IDENTIFIER "${prefix}" rcname)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/scrambled/${prefix})
  set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/scrambled/${rcname}.qrc)
  set(cpp_file ${CMAKE_CURRENT_BINARY_DIR}/scrambled/qrc_${rcname}.cpp)

  set(scrambled "")
  set(entries "")
  foreach(file IN LISTS files)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    get_filename_component(alias ${file} NAME_WE)
    set(out ${out_dir}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${tool} ${abs} ${out}
      DEPENDS ${abs} ${tool}
      COMMENT "Scrambling ${prefix}/${name}"
      VERBATIM)
    list(APPEND scrambled ${out})
    string(APPEND entries "    <file alias=\"${alias}\">${prefix}/${name}</file>\n")
  endforeach()

  file(CONFIGURE OUTPUT ${qrc_file} CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/${prefix}\">\n${entries}  </qresource>\n</RCC>\n")

  add_custom_command(OUTPUT ${cpp_file}
    COMMAND Qt6::rcc --name ${rcname} --no-compress --output ${cpp_file} ${qrc_file}
    DEPENDS ${qrc_file} ${scrambled}
    COMMENT "Embedding the ${prefix} resources"
    VERBATIM)
  set_source_files_properties(${cpp_file} PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
  target_sources(${target} PRIVATE ${cpp_file})
endfunction()
