// Loaded ahead of the C library (LD_PRELOAD) by the tests that inject errors the system reports only at
// sync or close, a file swapped just as it is opened, or one that shrinks as it is read.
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

// The path of the descriptor's file into path; false when it has none.
bool descriptorPath(int fd, char (&path)[PATH_MAX])
{
    const int savedError = errno;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    errno = savedError;
    if (length <= 0)
        return false;
    path[length] = '\0';
    return true;
}

// Whether the descriptor's file lies in the folder the variable names; an unnamed temporary file counts
// by the folder it was made in.
bool isInFolder(int fd, const char* variable)
{
    const char* folder = std::getenv(variable);
    char path[PATH_MAX];
    if (!folder || !*folder || !descriptorPath(fd, path))
        return false;
    const size_t folderLength = std::strlen(folder);
    return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

void shrinkBeforeRead(int fd)
{
    const char* target = std::getenv(shrinkOnRead);
    char path[PATH_MAX];
    if (!target || !descriptorPath(fd, path) || std::strcmp(path, target) != 0)
        return;
    const int savedError = errno;
    truncate(target, 0);
    errno = savedError;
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

ssize_t read(int fd, void* buffer, size_t count)
{
    using ReadFunction = ssize_t (*)(int, void*, size_t);
    static const ReadFunction next = nextFunction<ReadFunction>("read");
    shrinkBeforeRead(fd);
    return next(fd, buffer, count);
}

// open and open64 alike: the program opens through one, Qt through the other.
#define KESTREL_OPEN_AFTER_SWAP(name)                                                                          \
    int name(const char* path, int flags, ...)                                                                 \
    {                                                                                                          \
        static const OpenFunction next = nextFunction<OpenFunction>(#name);                                   \
        va_list arguments;                                                                                     \
        va_start(arguments, flags);                                                                            \
        const int result = openAfterSwap(next, path, flags, arguments);                                       \
        va_end(arguments);                                                                                     \
        return result;                                                                                         \
    }

KESTREL_OPEN_AFTER_SWAP(open)
KESTREL_OPEN_AFTER_SWAP(open64)

} // extern "C"
