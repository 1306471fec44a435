# Copies the page's JavaScript into the site without its whole-line
# comments, which the page's weight need not carry (they stay in the
# source, for reading).
#   cmake -DINPUT=<file.js> -DOUTPUT=<file.js> -P strip_comments.cmake
cmake_minimum_required(VERSION 3.16)
file(READ "${INPUT}" text)
string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
