# A target whose public header includes a uic-generated form header (as
# quindle_u1.h includes ui_quindle_u1.h) must hand the folder of that header
# on to its users. AUTOUIC writes it into its documented
# <AUTOGEN_BUILD_DIR>/include (include_<CONFIG> under a multi-configuration
# generator), but puts that folder on the target's own include path only, so
# the generated files go to a folder named here and the folder is added to
# the target's interface.
function(quindle_share_generated_ui_headers target)
    set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set_target_properties(${target} PROPERTIES AUTOGEN_BUILD_DIR ${generated_dir})
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        set(ui_include_dir ${generated_dir}/include_$<CONFIG>)
    else()
        set(ui_include_dir ${generated_dir}/include)
    endif()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(${target} INTERFACE ${ui_include_dir})
endfunction()
