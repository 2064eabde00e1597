# changegear_include_root(TARGET PREFIX)
# Makes the current source folder includable as "PREFIX/..." for TARGET and everything that links
# it, and nothing else: the include root is a folder of the build tree holding one link, named
# PREFIX, to the source folder. A library thus exports its own headers only, not its neighbours'.
function(changegear_include_root target prefix)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include_root)
    get_filename_component(link_parent ${root}/${prefix} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    if(NOT IS_SYMLINK ${root}/${prefix})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
