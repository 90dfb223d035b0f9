# Build-time settings, as CMake cache variables. The script key and vector serve development only:
# a release build sets its own.
set(CORVANE_SCRIPT_KEY "devkey01" CACHE STRING "The scripts' DES key: 8 ASCII characters")
set(CORVANE_SCRIPT_IV "0102030405060708" CACHE STRING "The scripts' DES vector: 16 hex digits")
set(CORVANE_BUNDLE_SUFFIX ".bundle" CACHE STRING "The file suffix of content bundles")
set(CORVANE_CONTENT_FOLDER "content" CACHE STRING "The packaged-content folder")
set(CORVANE_WEB_URL "http://127.0.0.1:8700" CACHE STRING "The web service when WEB_URL is unset")
set(CORVANE_PATCH_HOST "localhost" CACHE STRING "The patch host after failed list fetches")

string(LENGTH "${CORVANE_SCRIPT_KEY}" keyLength)
if(NOT keyLength EQUAL 8 OR NOT CORVANE_SCRIPT_KEY MATCHES "^[ -~]+$")
    message(FATAL_ERROR "CORVANE_SCRIPT_KEY must be 8 ASCII characters")
endif()
if(NOT CORVANE_SCRIPT_IV MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "CORVANE_SCRIPT_IV must be 16 hexadecimal digits")
endif()
string(LENGTH "${CORVANE_SCRIPT_IV}" ivLength)
if(NOT ivLength EQUAL 16)
    message(FATAL_ERROR "CORVANE_SCRIPT_IV must be 16 hexadecimal digits")
endif()

