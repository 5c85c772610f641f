# Hardening of optimised builds, as Debian's own build flags would give them:
# position-independent executables, a stack protector on functions with
# arrays or address-taken locals, bounds-checked libc calls where the size is
# known at compile time, and a relocation table that is read-only after
# start-up with every symbol bound at load time (full RELRO).
#
# Only optimised configurations get them, because _FORTIFY_SOURCE needs the
# optimiser. Sanitized and fuzz builds are left alone: the fortified libc
# calls would hide memory accesses from AddressSanitizer's interceptors, and
# those builds are for finding faults, not for shipping.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT QUINDLE_SANITIZE AND NOT QUINDLE_BUILD_FUZZERS)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${optimised}:-fstack-protector-strong>)
    add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=2>)
    add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
    unset(optimised)
endif()
