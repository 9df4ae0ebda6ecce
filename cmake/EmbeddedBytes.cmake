# Embeds the bytes of a file in a target's plain C++: the source includes out, found below the
# folder the caller names generated_dir.
function(quendara_embed_bytes target in out comment)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
    DEPENDS ${in} ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
    COMMENT "${comment}")
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${generated_dir})
endfunction()
