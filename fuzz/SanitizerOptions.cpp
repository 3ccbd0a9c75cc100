// Defaults of the sanitizers for every fuzz target, so that a run by hand needs no environment.

// Allocation and free stacks are walked by frame pointers, which Qt's libraries do not keep: past the
// second frame they hold junk, new in nearly every stack, and the sanitizer keeps every stack it has seen
// for good, which grew a long run by hundreds of megabytes. A crash run again alone can show the whole
// stacks (ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0).
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}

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
