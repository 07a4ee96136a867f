# Joins the scripts in INPUTS into OUTPUT, within one function so that the page sees none of their names. The
# parameters hide the page's module loader, if it has one, from Emscripten's part.
set(script "")
foreach(input IN LISTS INPUTS)
  file(READ "${input}" text)
  string(APPEND script "\n${text}")
endforeach()
file(WRITE "${OUTPUT}" "((exports, module, define) => {\n\"use strict\";\n${script}})();\n")
