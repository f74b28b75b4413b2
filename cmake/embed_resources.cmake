# Turns the program's pictures and texts into a C++ source of byte arrays, looked up by id.
# Run as: cmake -DMANIFEST=<list file> -DOUTPUT=<file.cpp> -P embed_resources.cmake
# The manifest sets ZANTOR_RESOURCES to entries "<id>|<kind>|<path>", kind being Bitmap,
# IconGroup or Text. A bitmap file that starts with its 14-byte file header ("BM") loses it:
# a bitmap resource is the packed device-independent bitmap alone.
if(NOT DEFINED MANIFEST OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "embed_resources.cmake needs MANIFEST and OUTPUT")
endif()
include(${MANIFEST})

set(arrays "")
set(table "")
set(index 0)
foreach(entry IN LISTS ZANTOR_RESOURCES)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 id)
  list(GET fields 1 kind)
  list(GET fields 2 path)
  if(NOT EXISTS "${path}")
    continue()
  endif()
  file(SIZE "${path}" size)
  set(offset 0)
  if(kind STREQUAL "Bitmap" AND size GREATER 14)
    file(READ "${path}" magic LIMIT 2 HEX)
    if(magic STREQUAL "424d")
      set(offset 14)
    endif()
  endif()
  math(EXPR size "${size} - ${offset}")
  if(size LESS_EQUAL 0)
    continue()
  endif()
  file(READ "${path}" hex OFFSET ${offset} HEX)
  # Sixteen bytes a line.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name "${path}" NAME)
  # One byte more than the resource: a text can then be read as a C string.
  string(APPEND arrays "// ${name}\nconst uint8_t kResource${index}[] = {\n    ${bytes}0x00};\n\n")
  string(APPEND table "    {${id}, ResourceKind::${kind}, kResource${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(table "    {0, ResourceKind::Bitmap, nullptr, 0},\n")
endif()

set(source "// Generated at build time from the files in assets/; do not edit.
#include <cstddef>
#include <cstdint>

#include \"pictures/resources.h\"

namespace zantor {
namespace {

${arrays}struct EmbeddedEntry {
    int id;
    ResourceKind kind;
    const uint8_t* data;
    size_t size;
};

const EmbeddedEntry kEntries[] = {
${table}};

class EmbeddedResources : public ResourceSource {
  public:
    ResourceBytes find(int id, ResourceKind kind) const override {
        for (const EmbeddedEntry& entry : kEntries) {
            if (entry.data != nullptr && entry.id == id && entry.kind == kind) {
                return ResourceBytes{entry.data, entry.size};
            }
        }
        return {};
    }
};

}  // namespace

const ResourceSource& embeddedResources() {
    static const EmbeddedResources resources;
    return resources;
}

}  // namespace zantor
")

# Rewrite only on change, so that an unchanged set does not recompile.
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL source)
  file(WRITE "${OUTPUT}" "${source}")
endif()
