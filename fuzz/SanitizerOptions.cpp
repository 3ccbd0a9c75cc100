// Defaults of the sanitizers for every fuzz target, so that a run by hand needs no environment.

// Undefined behaviour ends a run as a crash does, with the stack that led to it.
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// The font configuration library keeps its caches until exit; nothing of the program's own is hidden.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
