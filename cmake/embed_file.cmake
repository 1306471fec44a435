# Writes the bytes of the file INPUT into the C++ source OUTPUT as
#   extern const unsigned char NAME[]; extern const unsigned long NAMESize;
#   cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
     "// ${name}, made into code by cmake/embed_file.cmake.\n"
     "extern const unsigned char ${NAME}[] = {${bytes}};\n"
     "extern const unsigned long ${NAME}Size = sizeof ${NAME};\n")
