# cmake -DIN=<file> -DOUT=<file.inc> -P EmbedBytes.cmake
#
# Writes the bytes of IN, unchanged, as the initialiser list of an unsigned char array, so that
# plain C++ embeds a data file without Qt's resource system.
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
get_filename_component(name ${IN} NAME)
file(WRITE ${OUT} "// Made by the build from ${name}.\n${bytes}\n")
