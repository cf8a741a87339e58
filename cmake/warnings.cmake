# The warnings every target of ours builds with, the desktop's and the web
# edition's alike; linked privately, so that Qt's headers and other people's
# code are not held to them.
add_library(kvelbar_warnings INTERFACE)
# GCC 12 flags every member a designated initializer leaves to its default;
# the designs are written with designated initializers on purpose.
target_compile_options(kvelbar_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports overlapping copies inside std::string concatenation that
# cannot happen (its bug 105329); later versions are quiet.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(kvelbar_warnings INTERFACE -Wno-restrict)
endif()
