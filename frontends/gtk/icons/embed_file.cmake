# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=symbol -P embed_file.cmake: the file's bytes as a
# C++ array `zantor::gtk::NAME` and its size `NAME_size`, for a picture built into the program.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" hex "${hex}")
file(WRITE ${OUTPUT} "// Made by embed_file.cmake from ${INPUT}.\n#include <cstddef>\n#include <cstdint>\n\n"
     "namespace zantor::gtk {\nextern const uint8_t ${NAME}[];\nextern const size_t ${NAME}_size;\n"
     "const uint8_t ${NAME}[] = {\n${hex}\n};\nconst size_t ${NAME}_size = ${bytes};\n}  // namespace zantor::gtk\n")
