# Debian's hardening of the programs, in every optimised build (and so in the package): fortified
# libc calls, stack protection, position-independent executables and read-only relocations
# resolved at start-up, as hardening-check checks them. Left out of the sanitizer and fuzz builds,
# whose run-time does its own checking.
if(TOLVEX_SANITIZE OR TOLVEX_FUZZ)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
# Fortification needs optimisation; an unoptimised build would only warn about it.
add_compile_options(
  $<${optimised}:-U_FORTIFY_SOURCE>
  $<${optimised}:-D_FORTIFY_SOURCE=2>
  -fstack-protector-strong
  -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
# Stack clash protection where the compiler offers it. Control-flow protection (-fcf-protection)
# is left out: it only takes effect when every object linked carries it, and Debian 12's own
# start-up objects and libraries do not.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection TOLVEX_HAS_STACK_CLASH_PROTECTION)
if(TOLVEX_HAS_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
