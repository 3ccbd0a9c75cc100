// Loaded ahead of the C library (LD_PRELOAD) by the tests that inject errors the system reports only at
// sync or close, or a file swapped just as it is opened.
#include "FileFaults.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace {

using namespace FileFaultVariables;

using SyncFunction = int (*)(int);
using OpenFunction = int (*)(const char*, int, ...);

template <typename Function>
Function nextFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether the descriptor's file lies in the folder the variable names; an unnamed temporary file counts
// by the folder it was made in.
bool isInFolder(int fd, const char* variable)
{
    const char* folder = std::getenv(variable);
    if (!folder || !*folder)
        return false;
    const int savedError = errno;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    errno = savedError;
    if (length <= 0)
        return false;
    path[length] = '\0';
    const size_t folderLength = std::strlen(folder);
    return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

int failedSync(int fd, SyncFunction sync)
{
    if (isInFolder(fd, syncFailsIn)) {
        errno = EIO;
        return -1;
    }
    return sync(fd);
}

void swapBeforeOpen(const char* path)
{
    const char* target = std::getenv(swapOnOpen);
    const char* source = std::getenv(swapIn);
    if (!target || !source || std::strcmp(path, target) != 0)
        return;
    const int savedError = errno;
    std::rename(source, target);
    errno = savedError;
}

int openAfterSwap(OpenFunction open, const char* path, int flags, va_list arguments)
{
    const bool hasMode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = hasMode ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
    swapBeforeOpen(path);
    return open(path, flags, mode);
}

} // namespace

extern "C" {

int kestrelFileFaultsLoaded = 1;

int fdatasync(int fd)
{
    static const SyncFunction next = nextFunction<SyncFunction>("fdatasync");
    return failedSync(fd, next);
}

int fsync(int fd)
{
    static const SyncFunction next = nextFunction<SyncFunction>("fsync");
    return failedSync(fd, next);
}

int close(int fd)
{
    static const SyncFunction next = nextFunction<SyncFunction>("close");
    const bool fails = isInFolder(fd, closeFailsIn);
    const int result = next(fd);
    if (fails && result == 0) {
        errno = ENOSPC;
        return -1;
    }
    return result;
}

int open(const char* path, int flags, ...)
{
    static const OpenFunction next = nextFunction<OpenFunction>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int result = openAfterSwap(next, path, flags, arguments);
    va_end(arguments);
    return result;
}

int open64(const char* path, int flags, ...)
{
    static const OpenFunction next = nextFunction<OpenFunction>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int result = openAfterSwap(next, path, flags, arguments);
    va_end(arguments);
    return result;
}

} // extern "C"
