# Compresses IN into OUT as Debian keeps its documents: gzip at its best compression, without
# the file's name and time, so that the same text always gives the same bytes.
#   cmake -DGZIP=<gzip> -DIN=<file> -DOUT=<file.gz> -P Compress.cmake
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "gzip could not compress ${IN}: ${result}")
endif()
