#pragma once
// A child process that reports its progress as whole numbers through a pipe and is killed by the
// test at a moment of its choosing: the crash tests check what a kill at any moment leaves behind.
#include <sys/types.h>

#include <functional>

namespace pgtest {

class ReportingChild {
 public:
  // Forks; the child runs `body` with the pipe's writing end and must end by _exit, never return.
  explicit ReportingChild(const std::function<void(int reportFd)>& body);
  // A child still running is killed and reaped.
  ~ReportingChild();
  ReportingChild(const ReportingChild&) = delete;
  ReportingChild& operator=(const ReportingChild&) = delete;

  bool started() const { return pid_ > 0; }
  // The next number the child wrote; false once its end of the pipe is closed (it died).
  bool next(int& n);
  // Kills the child (SIGKILL) and reaps it; true when the kill is what ended it.
  bool kill();
  // The wait status of the reaped child.
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
  int status_ = 0;
  bool reaped_ = false;
};

}  // namespace pgtest
