# cmake -DGZIP=PROGRAM -DINPUT=FILE -DOUTPUT=FILE.gz -P GzipFile.cmake
# Compresses with gzip -9n: best compression, as Debian wants for manual pages
# and changelogs, and no name or time in the header, so that every build gives
# the same bytes.
execute_process(COMMAND "${GZIP}" -9n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip failed on ${INPUT}: ${status}")
endif()
