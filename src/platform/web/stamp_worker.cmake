# Writes the service worker: the site's files it keeps, and a version made
# of their contents, so every change of any of them is a new worker.
#   cmake -DSITE=<folder> -DFILES=<a|b|c> -DINPUT=<worker> -DOUTPUT=<file> -P stamp_worker.cmake
cmake_minimum_required(VERSION 3.16)
string(REPLACE "|" ";" files "${FILES}")
set(sums "")
set(names "'./'")
foreach(file ${files})
  file(SHA256 "${SITE}/${file}" sum)
  string(APPEND sums "${file} ${sum}\n")
  string(APPEND names ", '${file}'")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${INPUT}" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "${names}" worker "${worker}")
string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")
