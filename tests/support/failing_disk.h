#pragma once
// A disk that fails on cue, under every SQLite file the process opens while it is installed: the
// file system SQLite writes through is wrapped so that a test can make the disk full or make a
// chosen fsync fail, the way a dying card or a full phone does, without touching the real disk.
namespace testsupport {

class FailingDisk {
 public:
  // Becomes SQLite's default file system until destroyed (one at a time).
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  // Every write to a database or its log fails as a full disk does, until turned off.
  void SetFull(bool full);
  // The sync that many syncs from now fails (0: the next one), once; negative: none.
  void FailSyncAfter(int syncs);
  // Syncs made since installing.
  int Syncs() const;
};

}  // namespace testsupport
