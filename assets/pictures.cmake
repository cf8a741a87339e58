# The game's pictures: one per SVG source in assets/ (tools/render-assets.sh
# renders each to NAME.png and NAME@2x.png beside it). The desktop compiles
# them in and the web edition's site ships them, both from this one list.
#   include(assets/pictures.cmake)  sets KVELBAR_PICTURE_FILES, every PNG's path
file(GLOB kvelbar_picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.svg)
set(KVELBAR_PICTURE_FILES)
foreach(source ${kvelbar_picture_sources})
    get_filename_component(name ${source} NAME_WE)
    list(APPEND KVELBAR_PICTURE_FILES ${CMAKE_CURRENT_LIST_DIR}/${name}.png
         ${CMAKE_CURRENT_LIST_DIR}/${name}@2x.png)
endforeach()
