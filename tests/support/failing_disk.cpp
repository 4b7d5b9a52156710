/*
 * Wraps SQLite's default file system in one that can refuse writes. Creating a FailingDisk
 * registers the wrapper as the default, so files opened from then on get a WrappedFile whose calls
 * are passed to the real file. Only Write consults the shared state and may answer SQLITE_FULL
 * instead. Destroying the object makes the real file system the default again.
 */
#include "tests/support/failing_disk.h"

#include <sqlite3.h>

#include <cstring>

namespace testsupport {
namespace {

// A negative writesToFull means no countdown is running; 0 means the next write fills the disk.
struct DiskState {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs wrapper{};
  bool full = false;
  int writesToFull = -1;
};

// SQLite calls the functions below as plain C callbacks, so they reach the state through this
// single process-wide instance.
DiskState& Disk() {
  static DiskState state;
  return state;
}

// SQLite sees only a sqlite3_file, so base must stay the first member for the casts to and from it
// to hold.
struct WrappedFile {
  sqlite3_file base;
  sqlite3_file* real;  // allocated right after this struct
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f)->real; }

// A file whose real open failed has no method table, and then there is nothing to close.
int Close(sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
// With FillAfterWrites(2) the count goes 2, 1, 0 while two writes pass through; the third finds 0,
// sets full and fails. Resetting the count to -1 leaves full alone in charge, so later writes fail
// too.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  DiskState& d = Disk();
  if (d.writesToFull == 0) {
    d.writesToFull = -1;
    d.full = true;
  }
  if (d.writesToFull > 0) --d.writesToFull;
  if (d.full) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: no memory-mapped reads, so every read and write goes through the wrapper.
const sqlite3_io_methods kMethods = {2,        Close,       Read,    Write,          Truncate,    Sync,
                                     FileSize, Lock,        Unlock,  CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr};

// SQLite allocates szOsFile bytes for each file, which the constructor made large enough for this
// struct with the real file behind it.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapped = reinterpret_cast<WrappedFile*>(file);
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  // Cleared so that a real open that fails early leaves a null method table rather than stray
  // bytes.
  std::memset(wrapped->real, 0, static_cast<size_t>(Disk().real->szOsFile));
  int code = Disk().real->xOpen(Disk().real, name, wrapped->real, flags, outFlags);
  // SQLite calls xClose after a failed open if the method table is set, so the wrapper has one
  // only when the real file does.
  wrapped->base.pMethods = wrapped->real->pMethods ? &kMethods : nullptr;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return Disk().real->xDelete(Disk().real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return Disk().real->xAccess(Disk().real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return Disk().real->xFullPathname(Disk().real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return Disk().real->xRandomness(Disk().real, n, out); }
int SleepFor(sqlite3_vfs*, int micros) { return Disk().real->xSleep(Disk().real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return Disk().real->xCurrentTime(Disk().real, out); }
int LastError(sqlite3_vfs*, int n, char* out) { return Disk().real->xGetLastError(Disk().real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return Disk().real->xCurrentTimeInt64(Disk().real, out); }

}  // namespace

// The state is reset first, so a full disk or countdown left by an earlier instance does not carry
// over. The real default must be looked up before the wrapper is registered, or the lookup would
// find the wrapper itself.
FailingDisk::FailingDisk() {
  DiskState& d = Disk();
  d = DiskState{};
  d.real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs& w = d.wrapper;
  // Version 2 is what tells SQLite that xCurrentTimeInt64 is present.
  w.iVersion = 2;
  w.szOsFile = static_cast<int>(sizeof(WrappedFile)) + d.real->szOsFile;
  w.mxPathname = d.real->mxPathname;
  w.zName = "skelvane-test-failing-disk";
  w.xOpen = Open;
  w.xDelete = Delete;
  w.xAccess = Access;
  w.xFullPathname = FullPathname;
  w.xDlOpen = nullptr;
  w.xDlError = nullptr;
  w.xDlSym = nullptr;
  w.xDlClose = nullptr;
  w.xRandomness = Randomness;
  w.xSleep = SleepFor;
  w.xCurrentTime = CurrentTime;
  w.xGetLastError = LastError;
  w.xCurrentTimeInt64 = CurrentTimeInt64;
  sqlite3_vfs_register(&w, /*makeDflt=*/1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&Disk().wrapper);
  // Registering a file system again with the default flag is how SQLite is told to make it the
  // default.
  sqlite3_vfs_register(Disk().real, 1);
}

// Also drops any countdown, so SetFull(false) leaves a disk that stays writable until told
// otherwise.
void FailingDisk::SetFull(bool full) {
  Disk().full = full;
  Disk().writesToFull = -1;
}
void FailingDisk::FillAfterWrites(int writes) { Disk().writesToFull = writes; }

}  // namespace testsupport
