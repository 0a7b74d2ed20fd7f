// A fault injector for tests, loaded with LD_PRELOAD. It counts the game's file calls under one folder, can fail the
// Nth call of one kind (once, or from then on) with a chosen errno, and can record the calls that change the disk,
// so that a test can rebuild what a power cut would leave.
//
// FAULTS_ROOT    only paths under this folder count; FAULTS_SKIP, a folder inside it that does not count;
//                FAULTS_ONLY, when set, the one path that counts (and the descriptors opened on it)
// FAULTS_STATE   a file of struct Counts, shared by every process of the run (the driver forks one per launch)
// FAULTS_CALL    open, read, write, fsync, rename, unlink or mkdir: the kind to fail
// FAULTS_AT      which call of that kind fails first (1 is the first); FAULTS_FOREVER=1 fails every later one too
// FAULTS_ERRNO   the error that it fails with
// FAULTS_LOG     appends a record of every counted call that changes the disk (see tests/save/power_cut_test.cpp)

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

enum Kind { kOpen, kRead, kWrite, kFsync, kRename, kUnlink, kMkdir, kKinds };
static const char* const kKindNames[kKinds] = {"open", "read", "write", "fsync", "rename", "unlink", "mkdir"};

// The layout of FAULTS_STATE.
struct Counts {
  long calls[kKinds];
  long failed;
};

enum { kMaxDescriptors = 4096, kMaxPath = 4096 };

static struct Counts* counts;
static char root[kMaxPath], skip[kMaxPath], only[kMaxPath];
static int failing = -1, forever, error;
static long failAt;
static int logFile = -1;
static char watched[kMaxDescriptors];  // descriptors opened under the root

static int (*realOpen)(const char*, int, ...);
static int (*realOpenat)(int, const char*, int, ...);
static ssize_t (*realRead)(int, void*, size_t);
static ssize_t (*realWrite)(int, const void*, size_t);
static int (*realFsync)(int);
static int (*realFdatasync)(int);
static int (*realRename)(const char*, const char*);
static int (*realRenameat)(int, const char*, int, const char*);
static int (*realUnlink)(const char*);
static int (*realUnlinkat)(int, const char*, int);
static int (*realMkdir)(const char*, mode_t);
static int (*realClose)(int);

static void setUp(void) __attribute__((constructor));
static void setUp(void) {
  realOpen = dlsym(RTLD_NEXT, "open");
  realOpenat = dlsym(RTLD_NEXT, "openat");
  realRead = dlsym(RTLD_NEXT, "read");
  realWrite = dlsym(RTLD_NEXT, "write");
  realFsync = dlsym(RTLD_NEXT, "fsync");
  realFdatasync = dlsym(RTLD_NEXT, "fdatasync");
  realRename = dlsym(RTLD_NEXT, "rename");
  realRenameat = dlsym(RTLD_NEXT, "renameat");
  realUnlink = dlsym(RTLD_NEXT, "unlink");
  realUnlinkat = dlsym(RTLD_NEXT, "unlinkat");
  realMkdir = dlsym(RTLD_NEXT, "mkdir");
  realClose = dlsym(RTLD_NEXT, "close");

  const char* value = getenv("FAULTS_ROOT");
  if (value) snprintf(root, sizeof root, "%s/", value);
  value = getenv("FAULTS_SKIP");
  if (value) snprintf(skip, sizeof skip, "%s/", value);
  value = getenv("FAULTS_ONLY");
  if (value) snprintf(only, sizeof only, "%s", value);
  value = getenv("FAULTS_STATE");
  if (value) {
    const int file = realOpen(value, O_RDWR | O_CLOEXEC);
    if (file >= 0 && ftruncate(file, sizeof(struct Counts)) == 0) {
      void* shared = mmap(NULL, sizeof(struct Counts), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
      if (shared != MAP_FAILED) counts = shared;
    }
    if (file >= 0) realClose(file);
  }
  value = getenv("FAULTS_CALL");
  if (value) {
    for (int kind = 0; kind < kKinds; ++kind) {
      if (strcmp(value, kKindNames[kind]) == 0) failing = kind;
    }
  }
  value = getenv("FAULTS_AT");
  if (value) failAt = atol(value);
  value = getenv("FAULTS_FOREVER");
  if (value) forever = atoi(value);
  value = getenv("FAULTS_ERRNO");
  if (value) error = atoi(value);
  value = getenv("FAULTS_LOG");
  if (value) logFile = realOpen(value, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (!counts) {
    static struct Counts own;
    counts = &own;
  }
}

static int isWatched(const char* path) {
  if (!root[0] || !path || path[0] != '/') return 0;
  if (only[0] && strcmp(path, only) != 0) return 0;
  char folder[kMaxPath];
  snprintf(folder, sizeof folder, "%s/", path);  // the root itself counts
  if (strncmp(folder, root, strlen(root)) != 0) return 0;
  return !(skip[0] && strncmp(folder, skip, strlen(skip)) == 0);
}

static int isWatchedDescriptor(int descriptor) {
  return descriptor >= 0 && descriptor < kMaxDescriptors && watched[descriptor];
}

// True when this call is to fail; it then sets errno.
static int shouldFail(enum Kind kind) {
  const long number = __atomic_add_fetch(&counts->calls[kind], 1, __ATOMIC_SEQ_CST);
  if ((int)kind != failing || failAt <= 0 || number < failAt || (!forever && number != failAt)) return 0;
  __atomic_add_fetch(&counts->failed, 1, __ATOMIC_SEQ_CST);
  errno = error;
  return 1;
}

// One record: a line of text, then `size` bytes of data when there are any.
static void record(const void* data, size_t size, const char* format, ...) {
  if (logFile < 0) return;
  char line[3 * kMaxPath];
  va_list arguments;
  va_start(arguments, format);
  int length = vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length < 0 || (size_t)length >= sizeof line) return;
  char* entry = malloc((size_t)length + size);
  if (!entry) return;
  memcpy(entry, line, (size_t)length);
  if (size) memcpy(entry + length, data, size);
  const int saved = errno;
  syscall(SYS_write, logFile, entry, (size_t)length + size);
  errno = saved;
  free(entry);
}

static int opened(int descriptor, const char* path, int flags) {
  if (descriptor >= 0 && descriptor < kMaxDescriptors) {
    watched[descriptor] = 1;
    record(NULL, 0, "open %d %d %s\n", descriptor, flags, path);
  }
  return descriptor;
}

// Only these flags pass a mode. O_TMPFILE holds the bits of O_DIRECTORY, so testing for any of its bits would read a
// mode that a plain folder's open never passed.
static int takesMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

static int openWatched(const char* path, int flags, mode_t mode) {
  if (shouldFail(kOpen)) return -1;
  return opened(realOpen(path, flags, mode), path, flags);
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (takesMode(flags)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (!isWatched(path)) return realOpen(path, flags, mode);
  return openWatched(path, flags, mode);
}
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int openat(int folder, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (takesMode(flags)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (folder != AT_FDCWD || !isWatched(path)) return realOpenat(folder, path, flags, mode);
  return openWatched(path, flags, mode);
}
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

ssize_t read(int descriptor, void* buffer, size_t size) {
  if (isWatchedDescriptor(descriptor) && shouldFail(kRead)) return -1;
  return realRead(descriptor, buffer, size);
}

ssize_t write(int descriptor, const void* data, size_t size) {
  if (!isWatchedDescriptor(descriptor)) return realWrite(descriptor, data, size);
  if (shouldFail(kWrite)) return -1;
  const ssize_t written = realWrite(descriptor, data, size);
  if (written > 0) record(data, (size_t)written, "write %d %zd\n", descriptor, written);
  return written;
}

static int syncWatched(int descriptor, int (*call)(int)) {
  if (!isWatchedDescriptor(descriptor)) return call(descriptor);
  if (shouldFail(kFsync)) return -1;
  const int result = call(descriptor);
  if (result == 0) record(NULL, 0, "fsync %d\n", descriptor);
  return result;
}
int fsync(int descriptor) { return syncWatched(descriptor, realFsync); }
int fdatasync(int descriptor) { return syncWatched(descriptor, realFdatasync); }

static int renameWatched(const char* from, const char* to, int (*call)(const char*, const char*)) {
  if (shouldFail(kRename)) return -1;
  const int result = call(from, to);
  if (result == 0) record(NULL, 0, "rename %s %s\n", from, to);
  return result;
}
int rename(const char* from, const char* to) {
  if (!isWatched(from) && !isWatched(to)) return realRename(from, to);
  return renameWatched(from, to, realRename);
}
int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  if (fromFolder != AT_FDCWD || toFolder != AT_FDCWD || (!isWatched(from) && !isWatched(to))) {
    return realRenameat(fromFolder, from, toFolder, to);
  }
  return renameWatched(from, to, realRename);
}

int unlink(const char* path) {
  if (!isWatched(path)) return realUnlink(path);
  if (shouldFail(kUnlink)) return -1;
  const int result = realUnlink(path);
  if (result == 0) record(NULL, 0, "unlink %s\n", path);
  return result;
}
int unlinkat(int folder, const char* path, int flags) {
  if (folder != AT_FDCWD || !isWatched(path)) return realUnlinkat(folder, path, flags);
  if (shouldFail(kUnlink)) return -1;
  const int result = realUnlinkat(folder, path, flags);
  if (result == 0) record(NULL, 0, "%s %s\n", flags & AT_REMOVEDIR ? "rmdir" : "unlink", path);
  return result;
}

int mkdir(const char* path, mode_t mode) {
  if (!isWatched(path)) return realMkdir(path, mode);
  if (shouldFail(kMkdir)) return -1;
  const int result = realMkdir(path, mode);
  if (result == 0) record(NULL, 0, "mkdir %s\n", path);
  return result;
}

int close(int descriptor) {
  if (isWatchedDescriptor(descriptor)) {
    watched[descriptor] = 0;
    record(NULL, 0, "close %d\n", descriptor);
  }
  return realClose(descriptor);
}
