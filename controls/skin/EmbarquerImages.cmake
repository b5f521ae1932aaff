# Writes a C++ source holding the interface's pictures as byte arrays, so
# that the program carries them: SOURCE is the images folder (bitmaps/,
# png/, donnees/), SORTIE the file to write.
set(entrees "")
set(donnees "")
set(n 0)
foreach(sous bitmaps png donnees)
  if(sous STREQUAL "bitmaps")
    set(type "TypeRessource::trBitmap")
  elseif(sous STREQUAL "png")
    set(type "TypeRessource::trPng")
  else()
    set(type "TypeRessource::trDonnees")
  endif()
  file(GLOB fichiers "${SOURCE}/${sous}/*")
  list(SORT fichiers)
  foreach(f ${fichiers})
    get_filename_component(nom "${f}" NAME_WE)
    file(READ "${f}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hex}")
    string(APPEND donnees "const unsigned char d${n}[] = {${octets}};\n")
    string(APPEND entrees "    {${type}, u\"${nom}\", d${n}, sizeof(d${n})},\n")
    math(EXPR n "${n} + 1")
  endforeach()
endforeach()
file(WRITE "${SORTIE}.tmp"
"// Generated from controls/skin/images by EmbarquerImages.cmake: do not edit.
#include \"controls/skin/ImagesEmbarquees.h\"

namespace
{
${donnees}} // namespace

const TypeImageEmbarquee ImagesEmbarquees[] = {
${entrees}};
const std::size_t NombreImagesEmbarquees = ${n};
")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
