#pragma once
// A disk that fails on cue, under every SQLite file the process opens while it is installed: the
// file system SQLite writes through is wrapped so that a test can make the disk full, at once or
// part way through a commit, the way a full phone does, without filling the real disk.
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
  // The disk fills up after that many more writes (0: the next one fails), and stays full until
  // SetFull(false); negative: never.
  void FillAfterWrites(int writes);
};

}  // namespace testsupport
