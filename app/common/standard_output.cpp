/*
 * Flushes stdout and also reads its sticky error flag, so an earlier failed write counts even when
 * the last flush succeeds.
 */
#include "app/common/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

bool FinishStandardOutput(std::string& error) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  error = std::string("cannot write to standard output: ") + std::strerror(errno ? errno : EIO);
  return false;
}

}  // namespace app
